"""The tutorial, the dialogs and the quest chain. The chain runs in stages: the last reward of one starts the next."""

from .book import coins, gold, kind, start_repeating
from .catalogue import (
    BRAIN,
    CHECKUP,
    CITY,
    DENTAL,
    HEART,
    ILLNESSES,
    LOCATIONS,
    MINUTE,
    OVERVIEW_ZOOM,
    ROOM_ZOOM,
    SECOND,
    SURGERY,
    TOWN,
    XRAY,
)
from .script import Analytics, Camera, Global, User, all_of, any_of, none_of, pay, run, when
from .tasks import (
    Task,
    ambulance,
    build,
    campaign,
    cures,
    desk_speed,
    devices,
    doctor,
    level,
    move,
    nurses,
    parking,
    pharmacy,
    research,
    speed,
)

RESEARCHED = {illness.research: illness for illness in ILLNESSES}
# Run on every move and at every start: see `write_catch_up`.
CATCH_UP = "quests_catch_up"


class Stage:
    def __init__(self, *tasks, on_start=None):
        self.tasks = tasks
        self.on_start = on_start


def say(dialog):
    return User.showDialog(dialogId=dialog)


def suggested(task, dialog):
    """A stage that opens with a dialog, unless the player has gone ahead and done its task already."""
    return Stage(task, on_start=when(none_of(task.condition), say(dialog)))


def focus(target, zoom=ROOM_ZOOM):
    return Camera.cameraFocusOnTarget(cameraTargetId=target, zoom=zoom)


STAGES = [
    Stage(level(CHECKUP, 6), devices(CHECKUP, 2)),
    Stage(level(CHECKUP, 10), pharmacy(1, coins(80)), cures(5, coins(60))),
    suggested(build(XRAY), "new_department"),
    Stage(level(XRAY, 5), desk_speed(2, 60), campaign(1)),
    Stage(
        ambulance(1, gold(5)),
        devices(XRAY, 2),
        speed(CHECKUP, 3),
        on_start=run(start_repeating("ambulances", 2 * SECOND), say("first_ambulance")),
    ),
    Stage(level(CHECKUP, 25), doctor(CHECKUP), level(XRAY, 12), on_start=start_repeating("visits", MINUTE)),
    Stage(nurses(2), campaign(2), parking(2)),
    Stage(research(RESEARCHED[2]), level(XRAY, 25), speed(XRAY, 4), on_start=say("first_research")),
    Stage(devices(CHECKUP, 3), doctor(XRAY), pharmacy(3, gold(5))),
    Stage(level(CHECKUP, 40), level(XRAY, 32), devices(XRAY, 3)),
    Stage(campaign(3), desk_speed(6, 1_200), cures(50, gold(5))),
    Stage(level(CHECKUP, 50), level(XRAY, 38), speed(CHECKUP, 8)),
    Stage(level(XRAY, 44), speed(XRAY, 7), ambulance(3, gold(5))),
    Stage(level(CHECKUP, 60), devices(CHECKUP, 4)),
    suggested(move(TOWN), "town_invitation"),
    Stage(build(DENTAL)),
    Stage(level(DENTAL, 10), devices(DENTAL, 2), level(XRAY, 50)),
    Stage(level(DENTAL, 25), doctor(DENTAL), campaign(4), on_start=Global.tryShowRateUsPopup(showReason="town")),
    Stage(nurses(3), research(RESEARCHED[3]), speed(DENTAL, 5)),
    Stage(level(XRAY, 60), devices(DENTAL, 3), parking(3)),
    Stage(build(HEART), campaign(5), ambulance(5, gold(10))),
    Stage(level(HEART, 15), devices(HEART, 2), level(DENTAL, 45)),
    Stage(level(HEART, 25), doctor(HEART), campaign(6)),
    Stage(research(RESEARCHED[4]), devices(HEART, 3), speed(HEART, 5)),
    Stage(level(HEART, 34), level(CHECKUP, 80), cures(200, gold(15))),
    Stage(level(DENTAL, 60), speed(HEART, 7), pharmacy(10, gold(15))),
    Stage(level(HEART, 40), level(XRAY, 80), devices(DENTAL, 4)),
    Stage(level(HEART, 45), campaign(7), ambulance(10, gold(20))),
    Stage(level(HEART, 48), level(DENTAL, 66), speed(HEART, 8)),
    suggested(move(CITY), "city_invitation"),
    Stage(build(SURGERY), parking(4)),
    Stage(level(SURGERY, 15), devices(SURGERY, 2), level(HEART, 60)),
    Stage(level(SURGERY, 25), doctor(SURGERY), devices(SURGERY, 3)),
    Stage(build(BRAIN), campaign(8), speed(SURGERY, 5)),
    Stage(level(BRAIN, 10), devices(BRAIN, 2), research(RESEARCHED[5]), on_start=say("last_department")),
    Stage(level(BRAIN, 25), doctor(BRAIN), devices(BRAIN, 3)),
    Stage(campaign(9), parking(5), level(SURGERY, 60)),
    Stage(level(CHECKUP, 100), level(XRAY, 100), level(DENTAL, 100)),
    Stage(level(HEART, 100), level(BRAIN, 60), devices(BRAIN, 4)),
    Stage(level(SURGERY, 100), level(BRAIN, 100)),
]

# Who speaks each line of a dialog, and where the camera goes after it.
DIALOGS = {
    "new_department": (["mabel"], focus("xray")),
    "first_ambulance": (["mabel"], focus("ambulance_bay")),
    "first_research": (["mabel"], None),
    "town_invitation": (["mayor", "mabel"], None),
    "town_arrival": (["mayor", "mabel"], focus("hospital", OVERVIEW_ZOOM)),
    "city_invitation": (["mayor", "mabel"], None),
    "city_arrival": (["mayor", "mabel"], focus("hospital", OVERVIEW_ZOOM)),
    "last_department": (["mayor", "mabel"], focus("brain")),
    "all_done": (["mabel"], None),
}


def write_dialog(book, key, speakers, afterwards, pause=True):
    def character(name):
        portrait = book.resource(f"Portraits/{name.title()}")
        return book.add("dialogCharacter", name, nameLocalizationId=f"name_{name}", resourceId=portrait)

    replicas = [
        {
            "character": character(speaker),
            "localizationId": f"dialog_{key}_{line}",
            "voiceSound": f"Voice{speaker.title()}",
            "showDownArrow": line < len(speakers),
            "showBlackFade": pause,
        }
        for line, speaker in enumerate(speakers, 1)
    ]
    book.add("dialog", key, pauseClock=pause, replicas=replicas, completeBonus=afterwards)


def write_quest(book, task, afterwards, pointed, completion=kind("questAutoCompleteMarkCriteria")):
    criteria = task.criteria or kind(
        "questCriteriaRestriction", restrictionId=book.restriction(task.key, task.condition)
    )
    text = book.texts.fill(f"quest_{task.key}", task.text, **task.values) if task.values else task.text
    view = kind(
        "questViewCommon",
        order=len(book.files.get("quest", ())),
        descriptionId=text,
        imageIcon=book.resource(task.icon),
        rewardMoneyId=task.reward["moneyId"],
        rewardMoneyAmount=int(task.reward["amount"]),
    )
    book.add(
        "quest",
        task.key,
        criteria=criteria,
        autoComplete=completion,
        hints=task.hints if pointed else [],
        questTarget=task.target,
        completeBonus=pay(task.reward),
        additionalBonuses=[afterwards],
        view=view,
    )


def start_stage(book, number):
    if number == len(STAGES):
        return say("all_done")
    stage = STAGES[number]
    pack = book.add("questPack", f"stage_{number + 1}", quests=[task.key for task in stage.tasks])
    return run(User.addQuestPack(questPackId=pack, versionId=book.parameter("quest_version")), stage.on_start)


def write_chain(book):
    taught = set()
    for number, stage in enumerate(STAGES):
        for task in stage.tasks:
            others = [User.isQuestActive(questId=other.key) for other in stage.tasks if other is not task]
            advance = start_stage(book, number + 1)
            # The pointing hand shows each kind of quest once.
            write_quest(book, task, when(none_of(*others), advance) if others else advance, task.text not in taught)
            taught.add(task.text)


def catch_up(book, location):
    """At a location, the quests of the stages before the move there make way for that stage, whose quest is met."""
    number = next(n for n, stage in enumerate(STAGES) for task in stage.tasks if task.key == move(location).key)
    behind = [task.key for stage in STAGES[:number] for task in stage.tasks]
    lagging = any_of(*(User.isQuestActive(questId=key) for key in behind))
    return when(
        all_of(User.isCurrentLocation(locationId=location.key), lagging),
        run(*(User.cancelQuest(questId=key) for key in behind), start_stage(book, number)),
    )


def write_catch_up(book):
    """The chain is one stage at a time, and a player may move on before finishing the stages of a place, as games
    saved with earlier tables may have done. Such a player is given the quests of where the hospital stands."""
    book.bonus(CATCH_UP, *(catch_up(book, location) for location in LOCATIONS[1:]))


def write_tutorial(book):
    def finished(step, name):
        return Analytics.tutorialStepFinished(step=name, stepNumber=step)

    def by_itself(after_closing):
        return kind("questAutoCompleteOptions", checkNoWindowOpen=after_closing)

    upgrade = level(CHECKUP, 3)
    upgrade.reward = coins(30)
    # A quest of its own, so that the hand lets go of the button while the window is still open.
    step_out = Task("leave_checkup", "quest_leave_checkup", upgrade.icon, coins(10), upgrade.target, upgrade.criteria)
    look_inside = Task(
        "open_checkup",
        "quest_open_checkup",
        upgrade.icon,
        coins(20),
        upgrade.target,
        kind("questCriteriaTriggerCount", triggerId="open_checkup", count="1"),
        hints=[kind("hintRoomTap", roomTypeId=CHECKUP.key)],
    )
    first_step = run(finished(1, "welcome"), focus(CHECKUP.key), User.addQuest(questId=look_inside.key))
    write_dialog(book, "welcome", ["mabel"] * 3, first_step, pause=False)
    write_quest(book, look_inside, run(finished(2, "open"), User.addQuest(questId=upgrade.key)), True, by_itself(False))
    write_quest(book, upgrade, run(finished(3, "upgrade"), User.addQuest(questId=step_out.key)), True, by_itself(False))
    write_quest(book, step_out, say("tutorial_end"), False, by_itself(True))
    last_step = run(finished(4, "quests"), focus("hospital", OVERVIEW_ZOOM), start_stage(book, 0))
    write_dialog(book, "tutorial_end", ["mabel"] * 2, last_step, pause=False)


def write(book):
    write_tutorial(book)
    write_chain(book)
    write_catch_up(book)
    for key, (speakers, afterwards) in DIALOGS.items():
        write_dialog(book, key, speakers, afterwards)
