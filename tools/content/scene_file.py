"""Writes a generated scene document in the checked-in layout, or checks the committed file.

Objects without children stand on one line, children one a line below their parent, so a diff of
a regenerated scene shows the objects that changed.
"""

import json
import os
import sys


def _write_object(o, indent):
    pad = " " * indent
    children = o.get("children")
    if not children:
        return pad + json.dumps(o)
    head = {k: v for k, v in o.items() if k != "children"}
    lines = [pad + json.dumps(head)[:-1] + ', "children": [']
    lines.append(",\n".join(_write_object(c, indent + 2) for c in children))
    lines.append(pad + "]}")
    return "\n".join(lines)


def scene_text(doc):
    """The file text of a {"scene": name, "roots": [...]} document."""
    body = ",\n".join(_write_object(r, 2) for r in doc["roots"])
    out = '{"scene": "%s", "roots": [\n%s\n]}\n' % (doc["scene"], body)
    json.loads(out)  # stays valid JSON
    return out


def write_or_check(doc, out_path, root, generator):
    """Writes `doc` to `out_path`; with --check on the command line writes nothing and exits with
    a message naming `generator` when the committed file differs or is missing."""
    wanted = scene_text(doc)
    if "--check" in sys.argv[1:]:
        try:
            with open(out_path, encoding="utf-8") as f:
                current = f.read()
        except OSError:
            current = None
        if current != wanted:
            sys.exit("out of date (rerun %s): %s" % (generator, os.path.relpath(out_path, root)))
        return
    with open(out_path, "w", encoding="utf-8") as f:
        f.write(wanted)
