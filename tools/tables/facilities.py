"""The rooms that treat nobody: reception, parking, pharmacy, ambulance bay, research and marketing."""

from .book import coins, gold, kind
from .catalogue import CAR_LINE, DESK_LINE, DESKS, GROUND_LOTS, ILLNESSES, LOCATIONS, SLOTS, STRETCHERS
from .departments import time_boost, work_time
from .script import increase, pay

# Each desk's nurse, the price of hiring them, and the cost unit of their speed upgrades.
NURSES = [("mabel", 0, 10), ("theo", 1_500, 200), ("priya", 300_000, 20_000)]
DESK_SECONDS = 4
DESK_SPEED_STEP = 0.1
DESK_SPEED_LEVELS = 10

PARKING_PRICES = [0, 3_000, 700_000, 60_000_000, 2 * 10**9]

PHARMACY_SECONDS = (45, 75)
PHARMACY_PERCENT = 15

AMBULANCE_BAY = "ambulance_parking_cab"
AMBULANCE_FEE = 150

# The price of each research level from the second on; each adds a percentage to all fees.
RESEARCH_PRICES = {2: 8_000, 3: 500_000, 4: 8_000_000, 5: 2 * 10**9}
RESEARCH_PERCENT = 10

# A campaign is finished in three steps, and then brings more patients a minute.
CAMPAIGNS = 9
CAMPAIGN_STEPS = 3
CAMPAIGN_ARRIVALS = 3
MARKETING_COST = 30
MARKETING_GROWTH = 1.9


def campaign_level(campaigns):
    """The marketing level at which this many campaigns are finished."""
    return 1 + campaigns * CAMPAIGN_STEPS


def marketing_price(level):
    return MARKETING_COST * MARKETING_GROWTH**level


def service_type(book, key, devices=1, **members):
    defaults = dict(lineLength=1, maxTimerUpgrades=1)
    book.add(
        "cabinetType",
        key,
        analyticsKey=key,
        title=key,
        cabinetTypeIconId=book.resource(f"Icons/Rooms/{key.title()}"),
        cabinetTypeNameLocatizationId=f"room_{key}",
        numDevicesAtCreate=devices,
        devices=[{"price": coins(0)}] * devices,
        **defaults | members,
    )


def service_cabinet(book, key, cabinet_type, room, template, **members):
    defaults = dict(minLevel=1, maxLevel=1, profitBase="0", profitLevelMultiplier="1", **work_time(1, 0))
    book.add(
        "cabinet",
        key,
        title=f"room_{cabinet_type}",
        cabinetTypeId=cabinet_type,
        roomTypeId=room,
        resourceId=book.resource(f"Rooms/{template}"),
        **defaults | members,
    )


def write_reception(book):
    glow = kind("effectRoomVfx", vfxResource=book.resource("VFX/Boost"), roomTypeId="reception")
    boost = time_boost(book, "reception", "reception", "Icons/Rooms/Reception", glow)
    service_type(book, "reception", lineLength=DESK_LINE, maxTimerUpgrades=DESK_SPEED_LEVELS, **boost)
    for desk, (nurse, price, cost) in zip(DESKS, NURSES, strict=True):
        speed = work_time(DESK_SECONDS, cost, DESK_SPEED_STEP)
        device = book.resource(f"Devices/NurseDesk{nurse.title()}")
        service_cabinet(book, desk, "reception", desk, "NurseDesk", deviceResourceId=device, **speed)
        book.add(
            "receptionRoom",
            desk,
            cabinetId=desk,
            price=coins(price),
            nurseName=f"name_{nurse}",
            nurseDescription=f"nurse_{nurse}_text",
            iconId=book.resource(f"Portraits/{nurse.title()}"),
            upgradeSound="NurseUpgrade",
            upgradeSoundPlaybackChance="60",
        )
    book.add("reception", "reception", roomTypeId="reception", resourceId=book.resource("Rooms/Reception"), rooms=DESKS)


def write_parkings(book):
    cars = book.add("parkingCabinet", "parking_cars", roomTypeId="parking_cars", lineLength=CAR_LINE)
    passengers = book.add("parkingCabinet", "parking_passengers", roomTypeId="parking_passengers", lineLength=1)
    for location in LOCATIONS:
        book.add(
            "parking",
            f"{location.key}_parking",
            roomTypeId="parking",
            resourceId=book.resource("Rooms/Parking"),
            uiDeviceResourceId=book.resource("Previews/Parking"),
            uiWorkingDeviceSound="ParkingOpen",
            levels=[{"price": coins(price)} for price in PARKING_PRICES[: location.parking_levels]],
            groundParkingMaxCarsAmount=GROUND_LOTS,
            carParkingCabinetId=cars,
            passengerParkingCabinetId=passengers,
        )


def write_pharmacy(book):
    book.add(
        "drugStore",
        "pharmacy",
        roomTypeId="pharmacy",
        resourceId=book.resource("Rooms/Pharmacy"),
        minWorkTimeSeconds=PHARMACY_SECONDS[0],
        maxWorkTimeSeconds=PHARMACY_SECONDS[1],
        totalIncomePercent=PHARMACY_PERCENT,
        takeIncomeTriggerId=book.trigger("pharmacy_collected"),
        workCompleteSound="PharmacyReady",
        takeIncomeSoundId="PharmacyCollect",
    )


def write_ambulance_bay(book):
    tap = kind(
        "deviceMechanicClickOnUnit",
        onClickTriggerId=book.trigger("ambulance_sent", True),
        onUnitReleaseSounds=["AmbulanceSend1", "AmbulanceSend2"],
    )
    sent = book.bonus("ambulance_sent", increase(book.parameter("stretchers_taken"), -1), pay(gold(1)))
    service_type(book, "ambulance", STRETCHERS, deviceMechanic=tap, postProcessBonusId=sent)
    service_cabinet(
        book,
        AMBULANCE_BAY,
        "ambulance",
        "ambulance_bay",
        "AmbulanceBay",
        deviceResourceId=book.resource("Devices/Stretcher"),
        profitBase=str(AMBULANCE_FEE),
        components=[kind("cabinetComponentDeviceWorkHint")],
    )


def write_research(book):
    """One cabinet a level, so that each level can name the illness that it unlocks."""
    service_type(book, "research")
    last = max(RESEARCH_PRICES)
    ladder = ["0"] + [str(price) for price in RESEARCH_PRICES.values()]
    prices = kind("cabinetUpgradeCostTable", costMoneySequenceId=book.add("moneySequence", "research", numbers=ladder))
    for level in range(1, last + 1):
        unlocked = [illness for illness in ILLNESSES if illness.research == level and level > 1]
        components = [kind("cabinetComponentIllnessUnlock", illnessId=illness.key) for illness in unlocked]
        components.append(kind("cabinetComponentSkill", skillId="fees", value=str(RESEARCH_PERCENT * (level - 1))))
        service_cabinet(
            book,
            f"research_{level}",
            "research",
            "research",
            "Research",
            minLevel=level,
            maxLevel=min(level + 1, last),
            nextCabinetId=f"research_{level + 1}" if level < last else None,
            cabinetUpgradeCost=prices,
            components=components,
        )


def write_marketing(book):
    """One cabinet for each number of finished campaigns."""
    service_type(book, "marketing")
    prices = kind("cabinetUpgradeCostFunction", base=str(MARKETING_COST), multiplier=MARKETING_GROWTH)
    for done in range(CAMPAIGNS + 1):
        service_cabinet(
            book,
            f"marketing_{done}",
            "marketing",
            "marketing",
            "Marketing",
            uiDeviceResourceId="Icons/Rooms/Marketing",
            minLevel=campaign_level(done),
            maxLevel=campaign_level(min(done + 1, CAMPAIGNS)),
            nextCabinetId=f"marketing_{done + 1}" if done < CAMPAIGNS else None,
            cabinetUpgradeCost=prices,
            components=[
                kind("cabinetComponentSkill", skillId="arrivals", value=str(done * CAMPAIGN_ARRIVALS)),
                kind("cabinetComponentViewMarketing", nextCabinetDeltaProfit=CAMPAIGN_ARRIVALS),
                kind("cabinetComponentDescription", localizationId=f"campaign_{done}"),
            ],
        )


def write(book):
    for room, slot in SLOTS.items():
        opened = book.trigger(f"open_{room}", True) if room in ("reception", "parking") else None
        book.add("roomType", room, slotIndex=slot, openWindowTriggerId=opened)
    write_reception(book)
    write_parkings(book)
    write_pharmacy(book)
    write_ambulance_bay(book)
    write_research(book)
    write_marketing(book)
