"""Special visits: the mayor, a famous patient and an outbreak. One at a time waits for the player's answer."""

from .arrivals import by_illness, go_to, unit_type
from .book import between, coins, gold, kind
from .catalogue import MINUTE, SECOND
from .illnesses import code
from .offers import for_ad, for_money, parameter_is
from .script import Global, Unit, User, assign, equals, pick, run, when

VISIT_MINUTES = (4, 7)
OUTBREAK_PATIENTS = 8
NOBODY, MAYOR, VIP, OUTBREAK = range(4)
VIP_UNIT_CODE = 1


def write_offer(book, visitor, name, price, minutes, on_accept=None):
    """The popup's three answers: pay gold, watch an ad, or decline."""
    key = f"visit_{name.lower()}"
    pending = [parameter_is("visitor", visitor)]
    grant = dict(
        bonusId=book.bonus(f"{key}_accepted", assign("visitor", NOBODY), on_accept),
        reward=[kind("shopOfferRewardTime", skipTime=minutes, deltaSkip=minutes // 2)],
    )
    declined = book.bonus(f"{key}_declined", when(equals("visitor", visitor), assign("visitor", NOBODY)))
    popup = kind(
        f"shopOfferView{name}",
        offerNameLocId=f"{key}_name",
        description=f"{key}_text",
        adsOfferId=book.add("shopOffer", f"{key}_ads", price=for_ad(key), criteria=pending, **grant),
        cancelOfferId=book.add("shopOffer", f"{key}_declined", price=for_money(coins(0)), bonusId=declined),
    )
    return book.add(
        "shopOffer",
        key,
        title=f"{key}_name",
        iconId=book.resource(f"Portraits/{name}"),
        price=for_money(gold(price)),
        criteria=pending,
        components=[kind("shopOfferHudIcon", hudIconId=book.resource(f"Icons/Offers/{name}"))],
        view=[popup],
        **grant,
    )


def wait_at_door(book, key, afterwards=None):
    """Goals that walk to the front door and stay until the visit is answered."""
    answered = kind("unitGoalRestriction", restrictionId=book.restriction("no_visitor", equals("visitor", NOBODY)))
    wait = book.add("unitGoal", f"{key}_waits", goal=answered, completionBonusId=afterwards)
    return go_to(book, f"{key}_arrives", "visitorSpot", nextGoalId=wait)


def write_mayor(book):
    offer = write_offer(book, MAYOR, "Mayor", price=20, minutes=8)
    unit_type(book, "mayor", "Mayor", components=[kind("unitTypeOpenOffer", offerId=offer)])
    return User.bornUnit(wayPointId="spawn", goalId=wait_at_door(book, "mayor"), unitTypeId="mayor")


def write_vip(book):
    admitted, unit_code = book.parameter("vip_admitted"), book.parameter("vip_unit_type")
    offer = write_offer(book, VIP, "Vip", price=15, minutes=6, on_accept=assign(admitted, 1))
    unit_type(book, "vip", "Vip", unitTypeId=VIP_UNIT_CODE, components=[kind("unitTypeOpenOffer", offerId=offer)])
    go_in = book.bonus("vip_goes_in", when(equals(admitted, 1), Unit.setUnitGoal(unitGoalId="check_in")))
    return run(
        assign(admitted, 0),
        assign(unit_code, VIP_UNIT_CODE),
        User.bornUnitVip(
            wayPointId="spawn",
            goalId=wait_at_door(book, "vip", go_in),
            exitGoalId="leave",
            unitTypeParameterId=unit_code,
            illnessParameterId="visitor_illness",
        ),
    )


def write_outbreak(book):
    """An ambulance stands by while the patients stream in."""
    patient = User.bornUnitEpidemic(
        wayPointId="spawn", goalId="check_in", unitTypeId="patient", epidemicParameterId="visitor_illness"
    )
    size = book.parameter("outbreak_size")
    stream = kind(
        "unitGoalSpawnUnitsParam",
        spawnUnitBonusId=book.bonus("outbreak_patient", patient),
        spawnAmountParamId=size,
        spawnInterval=4 * SECOND,
    )
    stand_by = book.add("unitGoal", "outbreak_spreads", goal=stream)
    arrive = go_to(book, "outbreak_arrives", "ambulanceStop", nextGoalId=stand_by)
    escort = User.bornCar(wayPointId="carSpawn", goalId=arrive, unitTypeId="ambulance")
    write_offer(book, OUTBREAK, "Epidemic", price=10, minutes=4, on_accept=run(assign(size, OUTBREAK_PATIENTS), escort))


def write(book):
    visitor, illness = book.parameter("visitor"), book.parameter("visitor_illness")
    write_outbreak(book)
    visits = [
        run(assign(visitor, MAYOR), write_mayor(book)),
        run(assign(visitor, VIP), write_vip(book)),
        assign(visitor, OUTBREAK),
    ]
    choose_illness = pick(by_illness(lambda chosen: assign(illness, code(chosen))))
    book.repeat(
        "visits",
        between(*(minutes * MINUTE for minutes in VISIT_MINUTES)),
        when(equals(visitor, NOBODY), run(choose_illness, Global.weight(chances=[1] * len(visits), items=visits))),
    )
