#pragma once

#include "app/loading/content_update/content_update_services.h"
#include "app/loading/dispatcher/cancellable_node.h"

namespace wardwell {

struct ConfigUnpackData final : IBtData {
    std::string Name() const override { return "ConfigUnpack"; }
};

/// Stages the downloaded archive for the next start, all at once as it is made. The staged folder is only ever
/// replaced by a set that unpacked whole.
class ConfigUnpackNode final : public CancellableNode<ConfigUnpackData> {
public:
    ConfigUnpackNode(RecordPtr data, const ContentUpdateServices& services);
};

} // namespace wardwell
