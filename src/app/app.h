#pragma once

#include <exception>
#include <string>

namespace qm {

// Starts Quillmarsh on a running engine: fills the catalogue, chooses the providers and asks for the loading
// scene. `scene`, unless empty, is opened after start-up in place of the home scene. Throws, with one line
// for the player, when there is no such scene or an asset that the app needs is missing or malformed.
void StartApp(const std::string& scene);

// Hands the exception that is ending the app to crash reporting, if start-up got that far.
void ReportCrash(const std::exception& error);

}  // namespace qm
