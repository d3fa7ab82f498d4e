#pragma once
// For the start-up benchmark (bench/startup.sh): with VELLOMAR_FIRST_FRAME set in
// the environment, the time of the main window's first frame is printed on the
// standard output as "first-frame <nanoseconds since the epoch>"; set to "quit",
// the program then ends at once, for profiling the start-up alone. Nothing otherwise.
class QWidget;

void MarkFirstFrameOf(QWidget *window);
