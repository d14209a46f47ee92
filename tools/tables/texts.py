"""Merges tools/texts/*.json, each a map from key to {language: text}.

A text with $names in it is a pattern: it is not shipped itself, and `fill` makes texts from it.
"""

import json
import os
import re
from collections import Counter
from string import Template

# Key, name in the language list, and the device languages that select it.
LANGUAGES = [("en", "English", ["english"]), ("es", "Español", ["spanish"])]
CODES = [code for code, _, _ in LANGUAGES]


def placeholders(text):
    return sorted(re.findall(r"\{\d+|\$[a-z]+", text))


class Texts:
    def __init__(self, folder):
        self._texts = {}
        self._patterns = {}
        # The language file of each key, and what asked for each key that none has.
        self._files = {}
        self._missing = {}
        for path in sorted(folder.glob("*.json")):
            for key, versions in json.loads(path.read_text(encoding="utf-8")).items():
                self._add(key, versions, path.name)
                self._files[key] = path.name

    def _add(self, key, versions, source):
        if sorted(versions) != sorted(CODES):
            raise SystemExit(f"{source}: {key} needs exactly the languages {CODES}")
        if any(placeholders(text) != placeholders(versions["en"]) for text in versions.values()):
            raise SystemExit(f"{source}: the languages of {key} have different placeholders")
        store = self._patterns if re.search(r"\$[a-z]", versions["en"]) else self._texts
        if store.setdefault(key, versions) != versions:
            raise SystemExit(f"{source}: {key} already has another text")

    def fill(self, key, pattern, **values):
        """Makes the text `key` from a pattern. A value is a number or the key of another text."""
        if pattern not in self._patterns:
            # Named as made, so that only the pattern is reported.
            self._missing.setdefault(pattern, []).append((f"the tables, to make {key}", None, None))
            self._texts.setdefault(key, dict.fromkeys(CODES, key))
            return key
        for word in values.values():
            if isinstance(word, str) and word not in self._texts:
                self._missing.setdefault(word, []).append((f"the pattern {pattern}, to make {key}", pattern, None))
        versions = {}
        for code, text in self._patterns[pattern].items():
            words = {name: self._texts[v][code] if v in self._texts else v for name, v in values.items()}
            versions[code] = Template(text).substitute(words)
        self._add(key, versions, pattern)
        return key

    def refuse_missing(self, named):
        """Refuses the texts that no language file has, among those that `fill` was given and the (text, table, where)
        that the tables name, saying which file each belongs in."""
        named = list(named)
        missing = {text: list(asked) for text, asked in self._missing.items()}
        for text, table, where in named:
            if text not in self._texts:
                missing.setdefault(text, []).append((where, None, table))
        if not missing:
            return

        def home(text, asked):
            """That of the key most like it, else the one that holds most of the texts that asked for it, or that the
            same tables name."""
            words = text.split("_")
            alike = max(sorted(self._files), key=lambda key: len(os.path.commonprefix([key.split("_"), words])))
            if alike.split("_")[0] == words[0]:
                return f"tools/texts/{self._files[alike]}, beside {alike}"
            tables = {table for _, _, table in asked}
            nearby = {pattern for _, pattern, _ in asked} | {key for key, table, _ in named if table in tables}
            files = Counter(self._files[key] for key in nearby if key in self._files)
            return f"tools/texts/{files.most_common(1)[0][0]}" if files else "one of tools/texts/*.json"

        def problem(text):
            return "is a pattern, which is never shipped itself" if text in self._patterns else "is in no language file"

        lines = []
        for text, asked in sorted(missing.items()):
            asked.sort(key=lambda entry: entry[2] is None)  # the tables first
            more = f"; and {len(asked) - 3} more" if len(asked) > 3 else ""
            askers = "; ".join(where for where, _, _ in asked[:3]) + more
            lines.append(f"{text} {problem(text)}; asked for by {askers}; it belongs in {home(text, asked)}")
        raise SystemExit("These texts are missing:\n  " + "\n  ".join(lines))

    def keys(self):
        return sorted(self._texts)

    def language_files(self):
        files = {code: {key: self._texts[key][code] for key in self.keys()} for code in CODES}
        # The developer language shows every letter as X; the longest version tests the layouts hardest.
        files["dev"] = {key: max(self._texts[key].values(), key=len) for key in self.keys()}
        return files
