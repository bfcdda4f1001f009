// Message texts as the window tests expect them, with file names as the system shows them.
#pragma once

#include <QString>

#include "shown_file_names.h"

namespace vantrel::testing {

inline QString ExpectedMessage(const QString& text) {
    return QString::fromStdString(ShownFileNames(text.toStdString()));
}

}  // namespace vantrel::testing
