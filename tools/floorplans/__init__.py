"""Makes each building and its path file from one floor plan, so that walls and paths cannot disagree. A plan is checked
against the rooms that the art has drawn, so the art is made first."""

from pathlib import Path

from tables.output import write_folder

from . import overlaps
from .building import building_model, building_template
from .paths import path_file
from .plans import PLANS
from .sight import check


def generate(content: Path) -> None:
    for plan in PLANS:
        overlaps.check(plan, content)
    check(PLANS, content)
    write_folder(content / "Data" / "Pathfinder", {plan.location.key: path_file(plan) for plan in PLANS})
    buildings = {plan.location.name: building_template(plan) for plan in PLANS}
    buildings |= {f"{plan.location.name}.model": building_model(plan) for plan in PLANS}
    write_folder(content / "Buildings", buildings)
