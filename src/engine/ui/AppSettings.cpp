/*
 * Reads and writes the switches straight in the shared UiRegistry. Nothing is cached, so each
 * getter sees the latest value, stored just as it was given.
 */
#include "engine/ui/AppSettings.h"

#include "engine/ui/UiRegistry.h"

namespace engine {

int AppSettings::target_frame_rate() { return UiRegistry::get().app.target_frame_rate; }
void AppSettings::set_target_frame_rate(int fps) { UiRegistry::get().app.target_frame_rate = fps; }
int AppSettings::vsync_count() { return UiRegistry::get().app.vsync_count; }
void AppSettings::set_vsync_count(int count) { UiRegistry::get().app.vsync_count = count; }
bool AppSettings::run_in_background() { return UiRegistry::get().app.run_in_background; }
void AppSettings::set_run_in_background(bool value) { UiRegistry::get().app.run_in_background = value; }

}  // namespace engine
