// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's companions: the about box, the solution window and the delay
// dialog, made after it (see main), wired to it and placed beside it.
#include "windows/TForm1.h"
#include "windows/TForm3.h"
#include "windows/Unit4.h"
#include "windows/WindowLook.h"

void TForm1::SetOtherWindows(TForm2 *about, TForm3 *solution, TTemporise *delay)
{
    form2_ = about;
    form3_ = solution;
    if (form3_) {
        connect(form3_, &TForm3::resetRequested, this, &TForm1::ResetToDeal);
        connect(form3_, &TForm3::replayRequested, this, &TForm1::MnuRejouerClick);
        // Closing the solution window ends the game too, without asking the table's close
        // query; with "Demander avant de quitter" on, the player is asked first, as there.
        connect(form3_, &TForm3::quitRequested, this, &TForm1::FormClose);
        form3_->SetQuitQuery([this] { return QuitMayGoOn(); });
        form3_->Placement().OpenBeside(this);
    }
    SetDelayDialog(delay);
}

void TForm1::SetDelayDialog(TTemporise *delay)
{
    temporise_ = delay;
    // Level with the table's bottom, clear of the solution window beside its top (kept on top of it).
    if (temporise_)
        temporise_->Placement().OpenBeside(this, Qt::AlignBottom, form3_ ? &form3_->Placement() : nullptr);
    windowLook_->Refresh();
}
