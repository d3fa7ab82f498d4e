// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core as the page sees it: the class WebGame, bound with embind. Bytes (the
// settings text, a .vlm file) cross as Uint8Array both ways, so a Latin-1 byte is
// never taken for UTF-8; everything else crosses as JSON text (web/src/core.ts).
#include "web/core/WebGame.h"
#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

emscripten::val Bytes(const std::string &bytes)
{
    // A copy: the view into the module's memory would not outlive its next growth.
    return emscripten::val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char *>(bytes.data())));
}

emscripten::val SaveBytes(const WebGame &game) { return Bytes(game.SaveBytes()); }
emscripten::val SettingsText(WebGame &game) { return Bytes(game.SettingsText()); }

} // namespace

EMSCRIPTEN_BINDINGS(vellomar)
{
    emscripten::class_<WebGame>("WebGame")
        .constructor<>()
        .function("start", &WebGame::Start)
        .function("setToday", &WebGame::SetToday)
        .function("click", &WebGame::Click)
        .function("drag", &WebGame::Drag)
        .function("undo", &WebGame::Undo)
        .function("redo", &WebGame::Redo)
        .function("dealLevel1", &WebGame::DealLevel1)
        .function("dealLevel2", &WebGame::DealLevel2)
        .function("dealNumbered", &WebGame::DealNumbered)
        .function("dealOfTheDay", &WebGame::DealOfTheDay)
        .function("restart", &WebGame::Restart)
        .function("resetToDeal", &WebGame::ResetToDeal)
        .function("startReplay", &WebGame::StartReplay)
        .function("replayStep", &WebGame::ReplayStep)
        .function("stopReplay", &WebGame::StopReplay)
        .function("hint", &WebGame::Hint)
        .function("backToLastWinnable", &WebGame::BackToLastWinnable)
        .function("open", &WebGame::Open)
        .function("saveBytes", &SaveBytes)
        .function("saved", &WebGame::Saved)
        .function("lineNow", &WebGame::LineNow)
        .function("answered", &WebGame::Answered)
        .function("solutionListing", &WebGame::SolutionListing)
        .function("statistics", &WebGame::Statistics)
        .function("clearStatistics", &WebGame::ClearStatistics)
        .function("parseDealNumber", &WebGame::ParseDealNumber)
        .function("state", &WebGame::State)
        .function("setSwitch", &WebGame::SetSwitch)
        .function("setLook", &WebGame::SetLook)
        .function("setLanguage", &WebGame::SetLanguage)
        .function("setDelay", &WebGame::SetDelay)
        .function("settingsText", &SettingsText)
        .function("moveFocus", &WebGame::MoveFocus)
        .function("faceDescription", &WebGame::FaceDescription)
        .class_function("geometry", &WebGame::Geometry);
    emscripten::class_<WebAnalyst>("WebAnalyst").constructor<>().function("analyse", &WebAnalyst::Analyse);
}
