#!/usr/bin/env python3
"""Reads the application manifest built into a Windows program and checks what Windows reads
of it: the supported versions 7 to 11, the common controls of version 6, per-monitor DPI
awareness (v2, as Qt 6 sets it) and no request for administrator rights.
Usage: manifest.py WINDRES PROGRAM.exe"""
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

windres, program = sys.argv[1:3]
# A program without resources makes windres fail: it has no manifest either.
rc = subprocess.run([windres, "-i", program, "-O", "rc"], capture_output=True, text=True,
                    errors="replace").stdout
# windres writes each resource as NAME TYPE, then its bytes as string lines between BEGIN/END.
blocks = re.findall(r'^1 24 /\* RT_MANIFEST \*/\nBEGIN\n(.*?)^END', rc, re.M | re.S)
if len(blocks) != 1:
    sys.exit(f"FAIL: {len(blocks)} application manifests in {program}, not one")
text = "".join(
    bytes(line.strip()[1:-1].replace('""', '"'), "latin-1").decode("unicode_escape")
    for line in blocks[0].splitlines() if line.strip().startswith('"'))
root = ET.fromstring(text.encode("latin-1").decode("utf-8"))
ns = {"v1": "urn:schemas-microsoft-com:asm.v1", "v3": "urn:schemas-microsoft-com:asm.v3",
      "c": "urn:schemas-microsoft-com:compatibility.v1",
      "ws05": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
      "ws16": "http://schemas.microsoft.com/SMI/2016/WindowsSettings"}
failures = []
supported = {e.get("Id").lower() for e in root.findall(".//c:supportedOS", ns)}
for name, guid in [("7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"),
                   ("8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"),
                   ("8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"),
                   ("10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}")]:
    if guid not in supported:
        failures.append(f"Windows {name} is not among the supported versions")
controls = [e for e in root.findall(".//v1:dependentAssembly/v1:assemblyIdentity", ns)
            if e.get("name") == "Microsoft.Windows.Common-Controls"]
if [e.get("version") for e in controls] != ["6.0.0.0"]:
    failures.append("no dependency on the common controls of version 6")
awareness = root.find(".//ws16:dpiAwareness", ns)
if awareness is None or awareness.text.strip() != "PerMonitorV2":
    failures.append("DPI awareness is not PerMonitorV2")
aware = root.find(".//ws05:dpiAware", ns)
if aware is None or aware.text.strip() != "true/pm":
    failures.append("no per-monitor dpiAware for Windows 8.1")
level = root.find(".//v3:requestedExecutionLevel", ns)
if level is None or level.get("level") != "asInvoker":
    failures.append("it does not run as the user who starts it")
for f in failures:
    print("FAIL:", f)
if failures:
    sys.exit(1)
print(f"PASS: {program} carries its manifest")
