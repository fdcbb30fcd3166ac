#pragma once

#include "GameFile.h"

#include <QString>

// Why a file could not be opened, in Russian: the file, the line and what
// was expected there.
QString GameFileProblem(const QString& path, const TGameFileError& error);
// Why a save failed, in Russian.
QString SaveProblem(const QString& path, const QString& reason);
