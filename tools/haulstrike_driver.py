#!/usr/bin/env python3
"""A client for the game's live driver (docs/automation.md): scenario commands go to a running
game one JSON line at a time and come back answered.

As a library:

    from haulstrike_driver import Game
    with Game.launch(["build/debug/haulstrike", "play", "--headless"]) as game:
        game.run("wait until scene startMenu within 6 seconds")
        game.run("press Canvas/Play")
        print(game.read("scene"))

From the shell, one command per argument (or per line of stdin), one answer per line:

    tools/haulstrike_driver.py --connect 127.0.0.1:7070 "read scene" "press Canvas/Play"
    tools/haulstrike_driver.py --launch "build/debug/haulstrike play --headless" "read frame"
"""

import argparse
import json
import shlex
import socket
import subprocess
import sys


class DriverError(Exception):
    """A command the game refused or an expectation that did not hold."""


class Game:
    def __init__(self, send_line, receive_line, close):
        self._send_line = send_line
        self._receive_line = receive_line
        self._close = close
        self._next_id = 1

    @classmethod
    def launch(cls, command, env=None):
        """Starts the game with `--automation stdio` added and drives it over its stdin/stdout."""
        process = subprocess.Popen(list(command) + ["--automation", "stdio"], env=env,
                                   stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

        def send(line):
            process.stdin.write(line + "\n")
            process.stdin.flush()

        def close():
            if process.poll() is None:
                process.stdin.close()
                process.wait(timeout=60)

        game = cls(send, process.stdout.readline, close)
        game.process = process
        return game

    @classmethod
    def connect(cls, address, timeout=60):
        """Drives a game started with `--automation 127.0.0.1:PORT`."""
        host, port = address.rsplit(":", 1)
        connection = socket.create_connection((host, int(port)), timeout=timeout)
        reader = connection.makefile("r", encoding="utf-8")
        return cls(lambda line: connection.sendall((line + "\n").encode()), reader.readline,
                   connection.close)

    def request(self, command):
        """Sends one command; returns the whole answer (a dict with "ok" and more)."""
        ident = self._next_id
        self._next_id += 1
        self._send_line(json.dumps({"id": ident, "command": command}))
        line = self._receive_line()
        if not line:
            raise DriverError(f"the game closed the connection after {command!r}")
        answer = json.loads(line)
        if answer.get("id") != ident:
            raise DriverError(f"answer {answer!r} is not for request {ident}")
        return answer

    def run(self, command):
        """Runs a command; raises DriverError with the game's message when it fails."""
        answer = self.request(command)
        if not answer["ok"]:
            raise DriverError(answer["error"])
        return answer

    def read(self, what):
        """A value of the game: "scene", "frame", "hash", "field T", "store int KEY", …"""
        return self.run("read " + what)["value"]

    def quit(self):
        self.request("quit")
        self._close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        try:
            self.quit()
        except (DriverError, OSError, ValueError):
            self._close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    where = parser.add_mutually_exclusive_group(required=True)
    where.add_argument("--connect", metavar="127.0.0.1:PORT")
    where.add_argument("--launch", metavar="COMMAND", help="the game's command line, quoted")
    parser.add_argument("commands", nargs="*", help="commands (default: lines of stdin)")
    args = parser.parse_args()
    game = Game.connect(args.connect) if args.connect else Game.launch(shlex.split(args.launch))
    failed = False
    with game:
        for command in args.commands or (line.strip() for line in sys.stdin):
            if command:
                answer = game.request(command)
                failed = failed or not answer["ok"]
                print(json.dumps(answer), flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
