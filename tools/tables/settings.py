"""The skills, the start of a game, the constants and the developer's cheats."""

from .book import coins, gold, start_repeating
from .catalogue import COINS, GOLD, VILLAGE
from .locations import settle
from .offers import DOUBLING_STEPS
from .quests import CATCH_UP
from .script import Global, Ui, User, assign, bonus, pay
from .staff import DEFAULT_DOCTOR, FIRST_DIRECTOR

STARTING_COINS = 30
STARTING_GOLD = 25
DAY_SECONDS = 24 * 60 * 60

# Key: what it means, and whether its contributions multiply.
SKILLS = {
    "fees": ("Percent added to fees by research and doctors", False),
    "income": ("Percent by which all income is multiplied", True),
    "treatment_time": ("Percent added to treatment times", False),
    "upgrade_price": ("Percent added to level prices", False),
    "pharmacy_income": ("Percent added to the pharmacy's takings", False),
    "arrivals": ("Patients a minute", False),
    "arrivals_percent": ("Percent added to the patients a minute", False),
    "cars": ("Cars a minute", False),
    "cars_percent": ("Percent added to the cars a minute", False),
    "offline_time": ("Milliseconds of income while away", False),
    "boost_time": ("Milliseconds added to time boosts", False),
    "no_ads": ("Above 0, rewards need no ad", False),
}

CHEATS = {
    "Add 1M coins": pay(coins(10**6)),
    "Add 1T coins": pay(coins(10**12)),
    "Add 1,000 gold": pay(gold(1_000)),
    "Send a patient": bonus("walk_in"),
    "Send a car": bonus("drive_in"),
    "Send a special visit": bonus("visits"),
    "Run ten times as fast": Global.setTimeMultiplier(multiplier=10),
    "Run at normal speed": Global.resetTimeMultiplier(),
    "Open the console": Global.setDebugConsoleParameters(isOpen=True),
    "Stop saving": assign("block_save", 1),
}


def new_game(book):
    return book.bonus(
        "new_game",
        pay(coins(STARTING_COINS)),
        pay(gold(STARTING_GOLD)),
        settle(VILLAGE, parking_level=1),
        User.addReception(receptionId="reception"),
        *(User.addCabinet(cabinetId=cabinet) for cabinet in ("checkup_1", "research_1", "marketing_0")),
        User.addDrugStore(drugStoreId="pharmacy"),
        User.addStaff(staffId=FIRST_DIRECTOR),
        User.setMostProfitableStaffAsDirector(),
        start_repeating("arrivals", 100),
        User.showDialog(dialogId="welcome"),
    )


def every_start(book):
    # The clock does not run yet, so the first patients are left to the next arrival.
    return book.bonus(
        "every_start",
        assign("stretchers_taken", 0),
        assign("doors_just_opened", 1),
        bonus(CATCH_UP),
        Ui.showBuildingTabWindowManagement(),
    )


def write_constant(book):
    book.single(
        "constant",
        bornBonusId=new_game(book),
        gameStartBonusId=every_start(book),
        softCurrencyId=COINS,
        hardCurrencyId=GOLD,
        cabinetListerId="departments",
        TherapistCabinetTypeId="checkup",
        ReceptionCabinetTypeId="reception",
        ResearchCabinetTypeId="research",
        marketingCabinetTypeId="marketing",
        ambulanceParkingCabinetTypeId="ambulance",
        patientUnitTypeId="patient",
        defaultUnitExitGoal="leave",
        defaultDoctorId=DEFAULT_DOCTOR,
        promoCategoryId="promoters",
        earningSumSkillId="fees",
        earningMultiplierSkillId="income",
        cabinetTimeMultSkillId="treatment_time",
        upgradePriceMultiplierSkillId="upgrade_price",
        drugStoreMultiplierSkillId="pharmacy_income",
        spawnPhaseSkillId="arrivals",
        spawnPhaseMultiplierSkillId="arrivals_percent",
        carSpawnFrequencySkillId="cars",
        carSpawnFrequencyMultiplierSkillId="cars_percent",
        offlineDurationSkillId="offline_time",
        cabinetBoostDurationSkillID="boost_time",
        welcomeNoAdsSkillId="no_ads",
        minOfflineMinutes=2,
        maxOfflineMinutes=120,
        offlineBonusDivider=2,
        tripleWelcomeBonusPrice=gold(20),
        openLocationWindowTriggerId=book.trigger("open_locations", True),
        openManagementWindowTriggerId=book.trigger("open_management", True),
        BlockSaveStateParameterId=book.parameter("block_save"),
        adsRewardedAvailableParameterId=book.parameter("ad_ready"),
        adsVideoLoadTimeoutSeconds=10,
        adsBoostBuildingTimeSeconds=120,
        displayBoostX2Count=DOUBLING_STEPS,
        questDisplayCount=3,
        rightMidPanelNotificationsLifetime=45,
        rightMidPanelNotificationsDelay=180,
        takeMoneySound="Coins",
        unitCurseVfxResourceId=book.resource("VFX/Curse"),
        defaultBuildTimerResource=book.resource("UI/World-HUD/BuildTimer"),
        supportEmail="",
    )


def write_services(book):
    # An empty endpoint means that there is no server to ask.
    book.single(
        "credential",
        contentVersion=1,
        analyticsAppKey="",
        handshakeServiceUrl="",
        tavrinAnalyticsReportUrl="",
        httpExternalCheckUrls={},
    )
    book.single(
        "rateUsConstants",
        popupCooldownSec=3 * DAY_SECONDS,
        declineCooldownSec=14 * DAY_SECONDS,
        acceptCooldownSec=365 * DAY_SECONDS,
        androidAppUrl="",
    )
    book.single(
        "timeBoostService",
        minLineFillPercent=60,
        minLineFillSeconds=45,
        maxPeakLineFillPercent=80,
        timeFromLastCabinetBoostSeconds=300,
        timeFromLastUIRejectTimeSeconds=180,
        noAdsSkillId="no_ads",
    )
    book.single(
        "notificationConstant",
        silentIntervalLocalHourStart=22,
        silentIntervalLocalHourEnd=8,
        returnNotifications=[
            {"localHour": 19, "delayDays": days, "text": f"reminder_day_{days}"} for days in (1, 3, 7)
        ],
        x2LocalizationId="reminder_double_income",
        offlineIncomeLocalizationId="reminder_offline_income",
        constructionTimerLocalizationId="reminder_construction",
    )
    book.single(
        "localizationAlias",
        uiErrorTitle="loader_error_title",
        uiOkButton="loader_ok",
        uiLoaderErrorText="loader_error_text",
        uiUniversalErrorPopupText="loader_error_text",
        uiLoaderBuyProductThrobberStep1Text="loader_wait",
        uiLoaderBuyProductThrobberStep2Text="loader_almost_there",
    )


def write(book):
    for key, (title, multiplies) in SKILLS.items():
        book.add("skill", key, title=title, multiplier=multiplies)
    write_constant(book)
    write_services(book)
    for order, (title, command) in enumerate(CHEATS.items(), 1):
        book.add("cheatBonus", f"cheat_{order}", title=title, order=order, command=command)
