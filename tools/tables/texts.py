"""Merges tools/texts/*.json, each a map from key to {language: text}.

A text with $names in it is a pattern: it is not shipped itself, and `fill` makes texts from it.
"""

import json
import re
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
        for path in sorted(folder.glob("*.json")):
            for key, versions in json.loads(path.read_text(encoding="utf-8")).items():
                self._add(key, versions, path.name)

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
        versions = {}
        for code, text in self._patterns[pattern].items():
            words = {name: self._texts[v][code] if isinstance(v, str) else v for name, v in values.items()}
            versions[code] = Template(text).substitute(words)
        self._add(key, versions, pattern)
        return key

    def keys(self):
        return sorted(self._texts)

    def language_files(self):
        files = {code: {key: self._texts[key][code] for key in self.keys()} for code in CODES}
        # The developer language shows every letter as X; the longest version tests the layouts hardest.
        files["dev"] = {key: max(self._texts[key].values(), key=len) for key in self.keys()}
        return files
