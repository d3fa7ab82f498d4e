#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test in a mount namespace of its own when it can (as root): whatever the
# test mounts is private to it and goes away with it, even when it crashes.
#   private_mounts.sh <program> [arguments...]
if [ "$(id -u)" = 0 ] && unshare --mount --propagation private true 2>/dev/null; then
    exec unshare --mount --propagation private "$@"
fi
exec "$@"
