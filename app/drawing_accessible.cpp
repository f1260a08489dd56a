/*
 * Registers a factory with Qt that matches a widget's class name and picks its accessible role.
 */
#include "app/drawing_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* DrawingFactory(const QString& className, QObject* object) {
    // The cast below holds only for widgets, so other objects are turned away first.
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("TFDrawing")) return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("NetworkView")) return new QAccessibleWidget(widget, QAccessible::Graphic);
    // Null leaves the object to Qt's other factories and its built-in interfaces.
    return nullptr;
}

}  // namespace

void InstallDrawingAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&DrawingFactory);
        return true;
    }();
    (void)installed;
}
