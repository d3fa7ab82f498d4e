# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once the files are staged for the Debian package: Debian keeps the
# programs of games in /usr/games (its policy for the games section), where
# cmake --install puts them in bin/.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT EXISTS ${staged}/bin/vellomar)
  message(FATAL_ERROR "No ${staged}/bin/vellomar to move to games/")
endif()
file(RENAME ${staged}/bin ${staged}/games)
