"""The tables as they are being written, and the shapes that many rows share."""

from .catalogue import COINS, GOLD
from .script import Global, User, run

# Rows of these tables are named by their place in the file alone.
KEYLESS = {"cabinetLister", "happinessThreshold", "moneyShortener", "shopCategory", "shopSlot"}
# The game has no use for these, but a complete set has a file for each.
UNUSED = ["assetBundle", "bonusCoupon", "chest", "dailyBonus", "staffBonus", "staffGrade"]


def kind(name, **members):
    """A polymorphic member."""
    return {name: members}


def coins(amount):
    return {"moneyId": COINS, "amount": str(amount)}


def gold(amount):
    return {"moneyId": GOLD, "amount": str(amount)}


def skills(**values):
    return [{"skillId": skill, "value": str(value)} for skill, value in values.items()]


def granting(**values):
    """An effect's members for the skills that it grants, which count alike in every figure: what the rooms are paid,
    and what the game shows and prices in minutes of income."""
    granted = skills(**values)
    return dict(skills=granted, skillsForEarnCalculation=granted)


def nice(amount):
    """An amount rounded to two significant digits."""
    return int(float(f"{amount:.2g}"))


class Book:
    def __init__(self, texts):
        self.texts = texts
        self.files = {name: {} for name in UNUSED}

    def add(self, table, key, **members):
        """Adds a row, leaving out the members that are None, and returns its key."""
        rows = self.files.setdefault(table, {})
        row = {} if table in KEYLESS else {"key": key}
        row.update((name, value) for name, value in members.items() if value is not None)
        if rows.setdefault(key, row) != row:
            raise SystemExit(f"The table {table} gets two different rows {key}")
        return key

    def single(self, name, **members):
        self.files[name] = members

    def resource(self, path):
        """A resource's key is its path."""
        return self.add("resource", path, prefabPath=path)

    def bonus(self, key, *commands):
        return self.add("bonus", key, command=run(*commands))

    def restriction(self, key, condition):
        return self.add("restriction", key, command=condition)

    def parameter(self, key):
        return self.add("parameter", key)

    def timer(self, key):
        return self.add("timer", key)

    def trigger(self, key, by_player=False):
        return self.add("trigger", key, canBeCalledByClient=by_player)

    def repeat(self, key, pause, *commands):
        """An effect that runs the commands for ever; `pause` gives the milliseconds from each run to the next."""
        again = User.setTimer(timerId=self.timer(key), duration=pause)
        behaviour = kind("effectBehaviourTimer", timerId=key, bonusId=self.bonus(key, again, *commands))
        return self.add("effect", key, behaviour=behaviour)

    def hud_timer(self, icon, name):
        return kind("effectHudTimer", iconResourceId=self.resource(icon), effectNameLocatizationId=name)


def start_repeating(key, delay):
    """Starts an effect made by `Book.repeat`."""
    return run(User.setTimer(timerId=key, duration=delay), User.addEffect(effectId=key))


def between(shortest, longest):
    return Global.rndRange_(command1=shortest, command2=longest)
