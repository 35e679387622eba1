#!/usr/bin/env python3
"""Rewrites the source lists in cmake/VelmoraLayers.cmake from the folders of each layer.

The build lists its sources by hand; run this after adding or removing a file. With --check
nothing is written: the exit status says whether the lists are up to date.
"""
import argparse
import os
import re
import sys

LAYERS = {
    "VELMORA_MODELS_SOURCES": ["models"],
    "VELMORA_DATA_SOURCES": ["shared", "platform", "repositories"],
    "VELMORA_MEDIA_SOURCES": ["media"],
    "VELMORA_STATE_SOURCES": ["blocs"],
    "VELMORA_UI_SOURCES": ["views", "app"],
}
root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
cmake = os.path.join(root, "cmake", "VelmoraLayers.cmake")


def files(folders, extensions):
    found = []
    for folder in folders:
        for path, _, names in os.walk(os.path.join(root, "src", folder)):
            found += [os.path.relpath(os.path.join(path, n), root) for n in names
                      if n.endswith(extensions)]
    return sorted(found)


def listed(text):
    blocks = {name: files(folders, (".h", ".cpp")) for name, folders in LAYERS.items()}
    blocks["VELMORA_QML"] = files([""], (".qml",))
    for name, sources in blocks.items():
        body = "".join(f"    {f}\n" for f in sources)
        text = re.sub(rf"set\({name}\n.*?\)\n", lambda _: f"set({name}\n{body})\n", text,
                      flags=re.S)
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when the lists are out of date")
    args = parser.parse_args()
    with open(cmake) as f:
        text = f.read()
    wanted = listed(text)
    if args.check:
        if wanted != text:
            print(f"{os.path.relpath(cmake, root)} is out of date: run scripts/list-sources.py",
                  file=sys.stderr)
            return 1
        return 0
    if wanted != text:
        with open(cmake, "w") as f:
            f.write(wanted)
    return 0


if __name__ == "__main__":
    sys.exit(main())
