"""JSON files laid out for people: whatever fits on a line stays on one."""

import json

WIDTH = 120


def layout(value, indent=0, label=""):
    margin = " " * indent
    line = margin + label + json.dumps(value, ensure_ascii=False)
    if not value or not isinstance(value, (dict, list)) or (indent > 0 and len(line) < WIDTH):
        return line
    if isinstance(value, dict):
        brackets, children = "{}", [(json.dumps(key) + ": ", child) for key, child in value.items()]
    else:
        brackets, children = "[]", [("", child) for child in value]
    body = ",\n".join(layout(child, indent + 1, name) for name, child in children)
    return f"{margin}{label}{brackets[0]}\n{body}\n{margin}{brackets[1]}"


def write_folder(folder, files):
    """Makes the folder hold exactly these files."""
    folder.mkdir(parents=True, exist_ok=True)
    for stale in folder.glob("*.json"):
        if stale.stem not in files:
            stale.unlink()
    for name, content in files.items():
        (folder / f"{name}.json").write_text(layout(content) + "\n", encoding="utf-8")
