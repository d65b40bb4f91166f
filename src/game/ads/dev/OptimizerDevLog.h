#pragma once
// Developer builds only: the optimizer's decision log lines, its verbose
// service logging and the mediation debugger opened once per installation.

#include <string>

namespace Kavendro::Ads::Adapter::OptimizerDev {

/// The engine line "[mm:ss][type]AOA:text"; returns the kept entry's text
/// "[mm:ss][type]:text".
std::string WriteLine(const std::string& typeName, const std::string& newLog);
/// Verbose logging on; the debugger once per installation, never while the
/// test lab has ads off.
void OnMediationStarted();

}  // namespace Kavendro::Ads::Adapter::OptimizerDev
