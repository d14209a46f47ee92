"""Which members of the rows name a text, as the row classes in src/config declare and read them. The game takes a text
by its key, so a key that no language file has would only show up in the game."""

import functools
import re
from dataclasses import dataclass, field
from pathlib import Path

CONFIG = Path(__file__).resolve().parents[2] / "src" / "config"
TEXT_TYPES = ("LocalizedText", "Id<LocalizationConfig>")

STRUCT = re.compile(r'^struct (\w+)(?: final)?\s*: (?:Config<"(\w+)"(?:, (\w+))?>|(\w+)) \{(\};|.*?^\};)', re.M | re.S)
FIELD = re.compile(r"^    ([\w:<>, ]+?) (\w+)(?: = [^;]*)?;$", re.M)
RECORD = re.compile(r"^(?:std::vector<|std::optional<)?(\w+Config)>?$")
READ = re.compile(r"void (\w+)::Read\(FieldReader& read\) \{(.*?)^\}", re.M | re.S)
READ_PAIR = re.compile(r'\("(\w+)", (\w+)\)')
SINGLES = re.compile(r"#define WARDWELL_CONFIG_SINGLES\(X\)(.*?)\n\n", re.S)


@dataclass
class Members:
    """The members of one row class: those that name a text, and those that hold a record of another class."""

    texts: set = field(default_factory=set)
    records: dict = field(default_factory=dict)


@functools.cache
def classes():
    """The members of each row class by the name of its rows, such as "cabinet" or "effectHudTimer"."""
    sources = sorted(CONFIG.rglob("*.h")) + sorted(CONFIG.rglob("*.cpp"))
    code = "\n".join(path.read_text(encoding="utf-8") for path in sources)
    read_names = {}
    for class_name, body in READ.findall(code):
        read_names.setdefault(class_name, {}).update((member, name) for name, member in READ_PAIR.findall(body))
    structs = {}
    for class_name, row_name, base, plain_base, body in STRUCT.findall(code):
        for name, member in READ_PAIR.findall(body):
            read_names.setdefault(class_name, {})[member] = name
        structs[class_name] = (row_name, base or plain_base, FIELD.findall(body))

    def fields_of(class_name):
        if class_name not in structs:
            return []
        _, base, members = structs[class_name]
        names = read_names.get(class_name, {})
        return fields_of(base) + [(kind, names.get(member, member[0].lower() + member[1:])) for kind, member in members]

    row_names = {class_name: row_name for class_name, (row_name, _, _) in structs.items() if row_name}
    result = {}
    for class_name, row_name in row_names.items():
        members = result.setdefault(row_name, Members())
        for kind, name in fields_of(class_name):
            record = RECORD.match(kind)
            if kind in TEXT_TYPES:
                members.texts.add(name)
            elif record and record.group(1) in row_names:
                members.records[name] = row_names[record.group(1)]
    return result


@functools.cache
def singles():
    """The files that hold a single row, such as "constant"."""
    listed = SINGLES.search((CONFIG / "config_files.h").read_text(encoding="utf-8")).group(1)
    return {name[0].lower() + name[1:] for name in re.findall(r"X\((\w+)\)", listed)}


def named_texts(files):
    """Each (text, table, where) that the tables name, where being the table, the row and the member."""
    known = classes()

    def walk(value, row_name, where):
        if isinstance(value, list):
            for child in value:
                yield from walk(child, row_name, where)
        if not isinstance(value, dict):
            return
        members = known.get(row_name)
        for name, child in value.items():
            if members and name in members.texts and isinstance(child, str):
                yield child, f"{where}: {name}"
            elif members and name in members.records:
                yield from walk(child, members.records[name], f"{where}: {name}")
            else:
                # A polymorphic member is an object under the name of its kind.
                yield from walk(child, name if name in known else None, f"{where}: {name}")

    for table, rows in files.items():
        rows = {None: rows} if table in singles() else rows
        for key, row in rows.items():
            for text, where in walk(row, table, table if key is None else f"{table} {key}"):
                yield text, table, where
