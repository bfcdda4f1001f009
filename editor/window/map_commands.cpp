// The editor window's map preview: opening frmMap and handing it every change of the legs list,
// its selection and the legs label.
#include <QAbstractItemModel>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include "editor_window.h"
#include "map_placement.h"
#include "map_window.h"
#include "text_codec.h"

namespace vantrel {

// The map window is made only once and kept in map_, so later calls just show, raise and activate
// it. Any change to the legs model's data, rows, reset or layout, and any change to the list's
// selection or current item, calls refreshMap. That keeps the map in step with the list without
// the editor having to push updates.
void EditorWindow::mnuShowMap_Click() {
    if (!map_) {
        map_ = new MapWindow(context_);
        // The connections go with the map when it is closed.
        const auto refresh = [this] { refreshMap(); };
        const QAbstractItemModel* model = ListView1->model();
        connect(model, &QAbstractItemModel::dataChanged, map_, refresh);
        connect(model, &QAbstractItemModel::rowsInserted, map_, refresh);
        connect(model, &QAbstractItemModel::rowsRemoved, map_, refresh);
        connect(model, &QAbstractItemModel::modelReset, map_, refresh);
        connect(model, &QAbstractItemModel::layoutChanged, map_, refresh);
        connect(ListView1, &QTreeWidget::itemSelectionChanged, map_, refresh);
        connect(ListView1, &QTreeWidget::currentItemChanged, map_, refresh);
        // The first content is handed over at once, because the connections above fire only on
        // later changes.
        refreshMap();
        placeBeside(map_);
    }
    map_->show();
    map_->raise();
    map_->activateWindow();
}

MapWindow* EditorWindow::map() const {
    return map_;
}

void EditorWindow::refreshMap() {
    if (!map_) {
        return;
    }
    // With no shown procedure, the map is given empty content, which replaces whatever it showed
    // last.
    if (shown_) {
        map_->setContent({Label7->text(), ToQt(shown_->entry), shownLegs(), selectedLeg(),
                          shownAirport_, shown_->kind});
    } else {
        map_->setContent({});
    }
}

void EditorWindow::placeBeside(QWidget* window) const {
    const QRect editor = frameGeometry();
    const QScreen* screen = this->screen();
    // Without a screen, the room is the editor's frame united with a 4000 by 3000 rectangle from
    // the origin, so the placement still has an area that holds the editor.
    const QRect room =
        screen ? screen->availableGeometry() : editor.united(QRect(0, 0, 4000, 3000));
    // The result sets both the map's size and its position, from the editor's frame, the room, the
    // map's current size, its least width and the global left edge of Command3.
    const QRect place =
        MapPlacement(editor, room, window->size(), window->minimumSizeHint().width(),
                     mapToGlobal(Command3->geometry().topLeft()).x());
    window->resize(place.size());
    window->move(place.topLeft());
}

}  // namespace vantrel
