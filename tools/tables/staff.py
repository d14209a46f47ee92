"""Doctors and directors, and the offers that hire them."""

from .book import coins, gold, kind, nice
from .catalogue import DEPARTMENTS, HOUR
from .offers import for_money, once

DEFAULT_DOCTOR = "doctor_intern"
FIRST_DIRECTOR = "director_walter"

# A junior doctor costs this many times the department's cost; a senior one costs gold.
JUNIOR_COST = 150
SENIOR_GOLD = 60

# Name, hours of offline income, price in gold, and the boosts that apply to the whole hospital.
DIRECTORS = [
    ("walter", 3, None, {}),
    ("ingrid", 8, 150, {"income": 10}),
    ("augustus", 24, 500, {"income": 25, "upgrade_price": -10}),
]

BOOST_ICONS = {"fees": "Income", "income": "Income", "treatment_time": "Speed", "upgrade_price": "Discount"}


def junior_price(department):
    return nice(department.cost * JUNIOR_COST)


def boosts(book, values, own_room_only):
    return [
        kind(
            "staffBoostSkill",
            skillId=skill,
            value=percent,
            currentCabinetOnly=own_room_only,
            iconId=book.resource(f"Icons/Skills/{BOOST_ICONS[skill]}"),
            descriptionId=book.texts.fill(f"staff_{skill}_{abs(percent)}", f"staff_{skill}", percent=abs(percent)),
        )
        for skill, percent in values.items()
    ]


def member(book, role, name, position, skills):
    return book.add(
        "staff",
        f"{role.lower()}_{name}",
        type=role,
        nameId=f"name_{name}",
        positionId=f"position_{position}",
        resourceId=book.resource(f"Portraits/{name.title()}"),
        skills=skills,
    )


def hire(book, staff, name, price, order):
    key = f"hire_{name}"
    book.add(
        "shopOffer",
        key,
        title=f"name_{name}",
        order=order,
        price=for_money(price),
        reward=[kind("shopOfferRewardStaff", staffId=staff)],
        view=[kind("shopOfferViewStaff", staffId=staff)],
        **once(book, key),
    )


def write(book):
    member(book, "Doctor", "intern", "intern", [])
    for rank, department in enumerate(DEPARTMENTS, 1):
        junior, senior = department.doctors
        grades = [
            (junior, "junior", coins(junior_price(department)), {"fees": 30}),
            (senior, "senior", gold(SENIOR_GOLD * rank), {"fees": 100, "treatment_time": -20}),
        ]
        for order, (name, position, price, values) in enumerate(grades):
            hire(book, member(book, "Doctor", name, position, boosts(book, values, True)), name, price, order)

    for order, (name, hours, price, values) in enumerate(DIRECTORS):
        offline = kind("staffBoostOfflineTime", value=hours * HOUR, iconId=book.resource("Icons/Skills/Offline"))
        director = member(book, "Director", name, "director", [offline] + boosts(book, values, False))
        if price:
            hire(book, director, name, gold(price), order)
