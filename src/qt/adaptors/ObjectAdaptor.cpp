/*
 * Collects the names of an object's children in the order Children() gives them; an empty tag lets
 * every child through.
 */
#include "qt/adaptors/ObjectAdaptor.h"

#include "qt/Conversions.h"

namespace vorda {

QStringList ObjectAdaptor::childNames(const QString& tag) const {
    QStringList names;
    for (const auto& child : object_.Children()) {
        if (tag.isEmpty() || ToQString(child->Tag()) == tag) {
            names.append(ToQString(child->Name()));
        }
    }
    return names;
}

}  // namespace vorda
