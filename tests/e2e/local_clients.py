#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vellomar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Another program of the same user knocking at the game's local socket.

  idle N: opens N connections and sends nothing on them;
  long N: opens N connections, each announcing a message of 1 MiB and sending
          most of it (900 KiB), as far as the game lets it.

The first of the addresses that takes a connection is used ("@name": the abstract
namespace). Prints "<mode>: <opened> opened, <refused> refused" once done, then keeps
every connection open until the file STOP exists (two minutes at most).
Usage: local_clients.py STOP MODE N ADDRESS..."""
import os
import resource
import socket
import sys
import time


def address_of(text):
    return "\0" + text[1:] if text.startswith("@") else text


def connect(address):
    """A connection, or None when nobody takes it within 5 s. A full queue of
    connections waiting to be taken is waited out, not counted as a refusal."""
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.setblocking(False)
    deadline = time.monotonic() + 5
    while True:
        try:
            s.connect(address_of(address))
            s.settimeout(5)
            return s
        except BlockingIOError:
            if time.monotonic() > deadline:
                break
            time.sleep(0.01)
        except OSError:
            break
    s.close()
    return None


def main():
    stop, mode, count, addresses = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, max(soft, count + 100)), hard))
    address = next((a for a in addresses if (probe := connect(a)) and not probe.close()), None)
    if address is None:
        print(f"{mode}: nobody listens")
        return 1
    held, refused = [], 0
    for _ in range(count):
        s = connect(address)
        if s is None:
            refused += 1
            continue
        held.append(s)
        if mode == "long":
            try:
                s.sendall((1 << 20).to_bytes(4, "big"))
                for _ in range(900 // 64):
                    s.sendall(b"x" * 65536)
            except OSError:
                pass  # closed by the game
    print(f"{mode}: {len(held)} opened, {refused} refused", flush=True)
    deadline = time.monotonic() + 120
    while not os.path.exists(stop) and time.monotonic() < deadline:
        time.sleep(0.1)
    for s in held:
        s.close()
    return 0


sys.exit(main())
