"""Builds command objects: `User.addQuest(questId="a")` is {"addQuest": {"context": "user", "questId": "a"}}."""


class Context:
    def __init__(self, name):
        self._name = name

    def __getattr__(self, command):
        return lambda **arguments: {command: {"context": self._name, **arguments}}


Analytics = Context("analytics")
Camera = Context("camera")
Global = Context("global")
Ui = Context("ui")
Unit = Context("unit")
User = Context("user")
WayPoint = Context("wayPoint")


def run(*commands):
    """The commands in order, without those that are None."""
    items = [command for command in commands if command]
    return items[0] if len(items) == 1 else Global.all(items=items)


def when(condition, then, otherwise=None):
    branches = {"command": then, "elseCommand": otherwise} if otherwise else {"command": then}
    return getattr(Global, "if")(condition=condition, **branches)


def all_of(*conditions):
    return conditions[0] if len(conditions) == 1 else getattr(Global, "and")(items=list(conditions))


def any_of(*conditions):
    return conditions[0] if len(conditions) == 1 else getattr(Global, "or")(items=list(conditions))


def none_of(*conditions):
    return getattr(Global, "not")(command=any_of(*conditions))


def pick(choices):
    """Runs one command of (weight, condition, command), drawn among those whose condition holds or is None."""
    weights, conditions, commands = map(list, zip(*choices))
    return Global.restrictionWeight(
        chances=weights, restrictions=conditions, items=commands, elseItems=[None] * len(commands)
    )


def bonus(key):
    return Global.executeBonus(bonusId=key)


def value(parameter):
    return User.getParameterValue(parameterId=parameter)


def assign(parameter, number):
    return User.setParameterValue(parameterId=parameter, value=number)


def increase(parameter, step=1):
    return User.addParameterValue(parameterId=parameter, value=step)


def equals(parameter, number):
    return Global.eq(a=value(parameter), b=number)


def has_level(cabinet_type, level):
    return Global.gte(a=User.getCabinetLevel(cabinetTypeId=cabinet_type), b=level)


def pay(price):
    """Gives the player an amount."""
    return User.addMoney(**price)
