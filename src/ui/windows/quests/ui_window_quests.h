/*
 * Makes one window both the owner and the source of its quest list: the cell methods answer from
 * _data, the snapshot that RefreshContent takes. Whatever changes _data must also reload the list,
 * since cells are filled by index.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/controls/recycling_list.h"
#include "engine/templates/template_library.h"
#include "ui/framework/window_base.h"

namespace wardwell {

class IConfigManager;
class ISceneObjectInstantiator;
class QuestCompleteService;
class QuestEntry;
class UISimpleButton;

/// Lists the active quests, those whose reward is waiting first.
class UIWindowQuests final : public UIWindowBase, private IListSource {
public:
    UIWindowQuests(const IConfigManager& configManager, ISceneObjectInstantiator& instantiator,
                   QuestCompleteService& quests)
        : _configManager(configManager), _instantiator(instantiator), _quests(quests) {}

    void Read(FieldReader& read) override;
    void RefreshContent();

private:
    void Awake() override;
    // The subscription's callback captures the window, so it must end with it.
    void OnDestroy() override { _questsChanged.Reset(); }

    // Also serves as the upper limit when RefreshContent cuts _data.
    int CellCount() const override { return static_cast<int>(_data.size()); }
    float CellHeight(int) const override { return 370; }
    SceneObject& MakeCell(SceneObject& parent) override;
    void FillCell(SceneObject& cell, int index) override;

    const IConfigManager& _configManager;
    ISceneObjectInstantiator& _instantiator;
    QuestCompleteService& _quests;
    Handle<UISimpleButton> _buttonClose;
    Handle<RecyclingList> _list;
    Handle<SceneObject> _emptyContentObject;
    TemplateRef _questElementTemplate = nullptr;
    // Shared ownership keeps the shown entries alive even if the service drops them before the
    // next refresh.
    std::vector<std::shared_ptr<QuestEntry>> _data;
    Subscription _questsChanged;
};

} // namespace wardwell
