#pragma once

namespace wardwell {

class Container;

/// The two dispatchers, with the steps that they can run.
void BindLoadingPipeline(Container& container);
/// Whatever talks to a server or to a service of the device: ads, reports, reminders and the log upload.
void BindOutsideServices(Container& container);
/// What shows the hospital: its views, the camera, the sound and the effects.
void BindWorldViews(Container& container);

} // namespace wardwell
