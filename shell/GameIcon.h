#pragma once
// The game's icon: the PNG sizes the build draws from resources/org.vellomar.Vellomar.svg,
// built into the program so that a copy run from any folder shows the same icon as the
// installed menu entry.
#include <QIcon>

// Every size the build made (16 to 256 pixels); the window system picks the one it needs.
QIcon GameIcon();
