"""The shop, the offers behind the HUD's buttons, and the promoters."""

from .book import coins, gold, granting, kind, nice
from .catalogue import DEPARTMENTS, GOLD, HOUR, LOCATIONS, MAX_DEVICES, MINUTE, SECOND
from .departments import FEE_STEP, SPEED_LEVELS, SPEED_STEP, TIERS
from .script import Analytics, Global, User, assign, increase, pay, run, value, when

# Gold, and the percentage of gold that the card's sale badge adds for the same coins.
GOLD_PACKS = [(50, 0), (150, 0), (500, 10), (1_500, 25)]
# Minutes of income, and the price in gold.
TIME_PACKS = [(30, 40), (120, 120), (480, 400)]


def richest_income():
    """More than any hospital earns a minute, as the time packs reckon it: every department at its top level, with
    every device and all its speed, at the last location, with the lasting double income, and twice that again for
    the directors and whatever else raises it."""
    last_level, factor = TIERS[-1][1:]
    speed = 1 + SPEED_STEP * SPEED_LEVELS
    fees = sum(d.fee * (1 + FEE_STEP * (last_level - 1)) * factor / (d.treatment_seconds * SECOND) for d in DEPARTMENTS)
    top = fees * MAX_DEVICES * speed * MINUTE
    return top * LOCATIONS[-1].income_factor * 4


# The game takes no real money, so gold is sold for coins. A gold costs more than the richest hospital earns in the
# minutes that the best time pack pays for it, so that no round of packs makes coins, and gold stays scarce.
COINS_A_GOLD = nice(richest_income() * max(minutes / price for minutes, price in TIME_PACKS))

# Each ad doubles the income for a while; a full row of them pays gold and starts the wait for the next row.
DOUBLING_MINUTES = 15
DOUBLING_STEPS = 5
DOUBLING_GOLD = 25
DOUBLING_WAIT = 2 * HOUR

NO_ADS_GOLD = 600
ETERNAL_DOUBLE_GOLD = 900
DAILY_DAYS = 7
DAILY_GOLD = 50

# Name, minutes, and the percentage added to the income. The price is the same number of minutes of income.
PROMOTERS = [("flyers", 2, 200), ("radio", 5, 250), ("television", 10, 300)]
PROMOTER_ARRIVALS_PERCENT = 20


def in_coins(gold_amount, sale=0):
    """What that gold costs in the shop, where a sale gives that percentage more gold for the same coins."""
    return coins(nice(gold_amount * COINS_A_GOLD * 100 / (100 + sale)))


def for_money(price):
    return kind("shopOfferPriceMoney", **price)


def for_ad(placement):
    return kind("shopOfferPriceAds", noAdsSkillId="no_ads", placementId=placement)


def parameter_is(parameter, number):
    return kind("criteriaParam", paramId=parameter, compare="==", value=number)


def once(book, key, *commands):
    """The members of an offer that can be bought only once."""
    bought = book.parameter(f"bought_{key}")
    return dict(criteria=[parameter_is(bought, 0)], bonusId=book.bonus(key, assign(bought, 1), *commands))


def write_packs(book):
    for number, (amount, sale) in enumerate(GOLD_PACKS, 1):
        key = f"pack_hard_{number}"
        book.add(
            "shopOffer",
            key,
            title=key,
            offerType=GOLD,
            order=number,
            iconId=book.resource(f"Icons/Offers/Gold{number}"),
            price=for_money(in_coins(amount, sale)),
            bonusId=book.bonus(key, pay(gold(amount))),
            components=[kind("shopOfferComponentSale", saleBonusPercent=sale)] if sale else [],
            view=[kind("shopOfferViewHard", displayReward=str(amount), displaySize="Large" if sale else "Small")],
        )
    for number, (minutes, price) in enumerate(TIME_PACKS, 1):
        key = f"pack_soft_{number}"
        pattern, count = ("pack_hours", minutes // 60) if minutes > 60 else ("pack_minutes", minutes)
        book.add(
            "shopOffer",
            key,
            title=book.texts.fill(key, pattern, count=count),
            order=number,
            iconId=book.resource(f"Icons/Offers/Time{number}"),
            price=for_money(gold(price)),
            reward=[kind("shopOfferRewardTime", skipTime=minutes, deltaSkip=0)],
            view=[kind("shopOfferViewSoftTime", displaySize="Large" if number == len(TIME_PACKS) else "Small")],
        )


def write_doubling(book):
    effect = book.add(
        "effect",
        "double_income",
        **granting(income=100),
        behaviour=kind("effectBehaviourExpire", duration=DOUBLING_MINUTES * MINUTE),
    )
    step, wait = book.parameter("double_income_step"), book.timer("double_income_wait")
    finish = run(assign(step, 0), pay(gold(DOUBLING_GOLD)), User.setTimer(timerId=wait, duration=DOUBLING_WAIT))
    offer = book.add(
        "shopOffer",
        "double_income_ads",
        price=for_ad("profit_multiplier"),
        criteria=[kind("criteriaTimer", timerId=wait, invert=True)],
        bonusId=book.bonus(
            "double_income",
            User.addEffect(effectId=effect),
            increase(step),
            Analytics.analyticsADBoostX2(counter=value(step)),
            when(Global.gte(a=value(step), b=DOUBLING_STEPS), finish),
        ),
    )
    book.single(
        "earnBonusConstants",
        displayCounterParameterId=step,
        displayTimerEffectId=effect,
        displayWaitTimerId=wait,
        displayFinalReward=gold(DOUBLING_GOLD),
        shopSlotId=book.add("shopSlot", "double_income", title="Double income", offers=[offer]),
    )


def write_lasting(book, key, icon, price, granted, view):
    """An offer of an effect that never ends."""
    picture = book.resource(f"Icons/Offers/{icon}")
    timer = book.hud_timer(picture, f"offer_{key}")
    book.add("effect", key, **granted, components=[timer])
    book.add(
        "shopOffer",
        key,
        title=f"offer_{key}",
        iconId=picture,
        price=for_money(gold(price)),
        view=[view],
        **once(book, key, User.addEffect(effectId=key)),
    )


def write_daily_gold(book):
    """A course of gold paid day by day, which can be bought again when it ends. Like the packs it is sold for coins, at
    the rate of the best pack: a price in gold below what it pays would make gold from nothing."""
    course = DAILY_DAYS * DAILY_GOLD
    best_sale = max(sale for _, sale in GOLD_PACKS)
    picture = book.resource("Icons/Offers/DailyGold")
    name = book.texts.fill("daily_gold_name", "daily_gold_days", days=DAILY_DAYS)
    reward = kind(
        "shopOfferRewardMiner",
        days=DAILY_DAYS,
        rewardMoneyPerDay=gold(DAILY_GOLD),
        daysTitle=name,
        description=book.texts.fill("daily_gold_text", "daily_gold_amount", gold=DAILY_GOLD),
        resourceId=picture,
    )
    offer = book.add(
        "shopOffer",
        "daily_gold",
        title=name,
        iconId=picture,
        price=for_money(in_coins(course, best_sale)),
        components=[kind("shopOfferComponentOldPrice", amount=in_coins(course)["amount"])],
        reward=[reward],
        view=[kind("shopOfferViewMiner")],
    )
    book.single("hudConstant", minerOfferId=offer, minerIconId=picture)


def write_promoter(book, name, minutes, percent):
    """A slot that shows the running campaign, else a disabled card while another runs, else the offer."""
    key = f"promoter_{name}"
    duration = minutes * MINUTE
    picture = book.resource(f"Portraits/{name.title()}")
    own_timer, any_timer = book.timer(key), book.timer("any_promoter")
    book.add(
        "effect",
        key,
        **granting(income=percent, arrivals_percent=PROMOTER_ARRIVALS_PERCENT),
        components=[book.hud_timer(picture, f"{key}_name")],
        behaviour=kind("effectBehaviourExpire", duration=duration),
    )
    card = kind(
        "shopOfferViewPromo",
        promoterIcon=picture,
        promoterName=f"{key}_name",
        description=f"{key}_text",
        percentage=percent,
        duration=duration,
    )
    timers = [User.setTimer(timerId=timer, duration=duration) for timer in (own_timer, any_timer)]
    offers = [
        book.add(
            "shopOffer",
            f"{key}_running",
            criteria=[kind("criteriaTimer", timerId=own_timer)],
            view=[kind("shopOfferViewPromoProgress", mainOfferId=key, timerId=own_timer)],
        ),
        book.add(
            "shopOffer",
            f"{key}_blocked",
            criteria=[kind("criteriaTimer", timerId=any_timer)],
            view=[kind("shopOfferViewPromoDisabled", mainOfferId=key)],
        ),
        book.add(
            "shopOffer",
            key,
            title=f"{key}_name",
            price=kind("shopOfferPriceTime", skipTimeMinutes=minutes),
            criteria=[kind("criteriaTimer", timerId=any_timer, invert=True)],
            bonusId=book.bonus(key, User.addEffect(effectId=key), *timers),
            view=[card],
        ),
    ]
    return book.add("shopSlot", key, title=name.title(), offers=offers)


def write(book):
    write_packs(book)
    write_doubling(book)
    no_ads = kind("shopOfferViewFreeOffersForAds", noAdsSkillId="no_ads")
    write_lasting(book, "no_ads", "NoAds", NO_ADS_GOLD, granting(no_ads=1), no_ads)
    doubled = kind("shopOfferViewX2Eternal")
    write_lasting(book, "eternal_double", "DoubleIncome", ETERNAL_DOUBLE_GOLD, granting(income=100), doubled)
    write_daily_gold(book)
    book.add("shopCategory", "promoters", title="Promoters", shopSlots=[write_promoter(book, *p) for p in PROMOTERS])
