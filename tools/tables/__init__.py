"""The game's design: writes the config tables and the language files."""

from pathlib import Path

from . import arrivals, assets, departments, facilities, illnesses, locations, offers, quests, settings, staff, visits
from .book import Book
from .output import write_folder
from .schema import named_texts
from .texts import Texts

DOMAINS = [assets, departments, facilities, locations, illnesses, arrivals, visits, staff, offers, quests, settings]


def generate(content):
    book = Book(Texts(Path(__file__).parent.parent / "texts"))
    for domain in DOMAINS:
        domain.write(book)
    book.texts.refuse_missing(named_texts(book.files))
    for key in book.texts.keys():
        book.add("localization", key, text=key)
    write_folder(content / "Data/Configs/common", book.files)
    write_folder(content / "Data/Configs/localization", book.texts.language_files())
