/*
 * Feeds the list of active quests. Awake makes the window the list's source and subscribes to
 * changes; each change runs RefreshContent, which copies the quests to _data and reloads the list,
 * whose cells are then filled from _data by index.
 */
#include "ui/windows/quests/ui_window_quests.h"

#include <algorithm>

#include "app/util/scene_object_instantiator.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/windows/quests/ui_window_quests_element.h"
#include "world/services/quest_complete_service.h"

namespace wardwell {

void UIWindowQuests::Read(FieldReader& read) {
    read("buttonClose", _buttonClose)("list", _list)("emptyContentObject", _emptyContentObject);
    read("questElementTemplate", _questElementTemplate);
}

void UIWindowQuests::Awake() {
    _buttonClose->OnClick = [this] { Close(); };
    _questsChanged = _quests.OnActiveQuestsSortedChanged.Subscribe([this] { RefreshContent(); });
    _list->SetSource(this);
}

void UIWindowQuests::RefreshContent() {
    _data = _quests.ActiveQuestsSorted();
    // CellCount is still the full number of quests here, so resize can cut but not pad with null
    // entries: a limit of 3 leaves 3 of 5 quests or 2 of 2, and a negative limit leaves none.
    _data.resize(static_cast<std::size_t>(std::clamp(_configManager.Constant().QuestDisplayCount, 0, CellCount())));
    _emptyContentObject->SetActive(_data.empty());
    _list->Reload();
}

SceneObject& UIWindowQuests::MakeCell(SceneObject& parent) {
    return _instantiator.Instantiate(_questElementTemplate, &parent);
}

void UIWindowQuests::FillCell(SceneObject& cell, int index) {
    cell.Require<UIWindowQuestsElement>().SetContent(*_data[static_cast<std::size_t>(index)], *this);
}

} // namespace wardwell
