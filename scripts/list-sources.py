#!/usr/bin/env python3
"""Rewrites the source lists in cmake/VelmoraLayers.cmake from the folders of each layer.

The build lists its sources by hand; run this after adding or removing a file.
"""
import os
import re

LAYERS = {
    "VELMORA_MODELS_SOURCES": ["models"],
    "VELMORA_DATA_SOURCES": ["shared", "platform", "repositories"],
    "VELMORA_MEDIA_SOURCES": ["media"],
    "VELMORA_STATE_SOURCES": ["blocs"],
    "VELMORA_UI_SOURCES": ["views", "app"],
}
root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def files(folders, extensions):
    found = []
    for folder in folders:
        for path, _, names in os.walk(os.path.join(root, "src", folder)):
            found += [os.path.relpath(os.path.join(path, n), root) for n in names
                      if n.endswith(extensions)]
    return sorted(found)


cmake = os.path.join(root, "cmake", "VelmoraLayers.cmake")
text = open(cmake).read()
blocks = {name: files(folders, (".h", ".cpp")) for name, folders in LAYERS.items()}
blocks["VELMORA_QML"] = files([""], (".qml",))
for name, listed in blocks.items():
    body = "".join(f"    {f}\n" for f in listed)
    text = re.sub(rf"set\({name}\n.*?\)\n", lambda _: f"set({name}\n{body})\n", text, flags=re.S)
open(cmake, "w").write(text)
