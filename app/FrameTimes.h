// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the frames benchmark (bench/frames.sh): with VELLOMAR_FRAME_TIMES set to a
// file name, every frame of the main window is written there as it is handed to the
// window system, one line each: "frame <start> <end>", the start and end of its
// painting and flushing in milliseconds of the system's monotonic clock (the clock
// the benchmark's watcher of the X server reads). Nothing is installed, read or
// written otherwise.
class QWidget;

void RecordFrameTimesOf(QWidget *window);
