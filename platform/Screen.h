#pragma once

#include <QCursor>
#include <QString>

namespace platform {

// Screen cursors registered by number, loaded from the program's resources.
namespace Screen {
constexpr int crDefault = 0;
void RegisterCursor(int number, const QString& resourceName);
QCursor Cursor(int number);
}  // namespace Screen

}  // namespace platform
