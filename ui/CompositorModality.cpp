#include "CompositorModality.h"

#include "Placement.h"

#include "gtk-shell1-client-protocol.h"

#include <qpa/qplatformnativeinterface.h>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QPointer>
#include <QVersionNumber>
#include <QWindow>

#include <wayland-client.h>

#include <cstring>

namespace {
const char* const kShellName = "zolvexGtkShell";

wl_display* Display() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
}

wl_surface* SurfaceOf(QWindow* window) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native || !window) return nullptr;
    return static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
}

// The compositor's extension, bound once for a main window and its dialogs,
// on an event queue of its own so that Qt's queue never meets its objects;
// their few events are read and dropped.
class TGtkShell : public QObject {
public:
    TGtkShell(wl_display* display, QObject* owner)
        : QObject(owner), display_(display), queue_(wl_display_create_queue(display)) {
        setObjectName(QLatin1String(kShellName));
        auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue_);
        registry_ = wl_display_get_registry(wrapper);
        wl_proxy_wrapper_destroy(wrapper);
        wl_registry_add_listener(registry_, &kRegistryListener, this);
        wl_display_roundtrip_queue(display_, queue_);
        // Qt 6.8 marks its modal windows through xdg-dialog where it is offered.
        const bool qtTellsItself = hasXdgDialog_ && QLibraryInfo::version() >= QVersionNumber(6, 8);
        if (shellName_ != 0 && !qtTellsItself)
            shell_ = static_cast<gtk_shell1*>(wl_registry_bind(registry_, shellName_, &gtk_shell1_interface, 1));
    }

    ~TGtkShell() override {
        for (gtk_surface1* marked : std::as_const(marks_)) gtk_surface1_destroy(marked);
        if (shell_) gtk_shell1_destroy(shell_);
        wl_registry_destroy(registry_);
        wl_display_flush(display_);
        wl_event_queue_destroy(queue_);
    }

    bool Offered() const { return shell_ != nullptr; }

    void MarkModal(const QObject& dialog, wl_surface* surface) {
        Forget(dialog);
        gtk_surface1* marked = gtk_shell1_get_gtk_surface(shell_, surface);
        gtk_surface1_set_modal(marked);
        marks_.insert(&dialog, marked);
        Send();
    }

    // A surface kept from an earlier showing has a new toplevel, which the
    // compositor knows as a normal window again; it takes a mark that
    // changes from its last.
    void MarkAgain(const QObject& dialog) {
        gtk_surface1* marked = marks_.value(&dialog);
        if (!marked) return;
        gtk_surface1_unset_modal(marked);
        gtk_surface1_set_modal(marked);
        Send();
    }

    void Forget(const QObject& dialog) {
        if (gtk_surface1* marked = marks_.take(&dialog)) gtk_surface1_destroy(marked);
        DropEvents();
    }

private:
    static void Announced(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t) {
        auto* shell = static_cast<TGtkShell*>(data);
        if (std::strcmp(interface, gtk_shell1_interface.name) == 0) shell->shellName_ = name;
        if (std::strcmp(interface, "xdg_wm_dialog_v1") == 0) shell->hasXdgDialog_ = true;
    }
    static void Withdrawn(void*, wl_registry*, uint32_t) {}
    static constexpr wl_registry_listener kRegistryListener = {&TGtkShell::Announced, &TGtkShell::Withdrawn};

    // Before Qt commits the window's first picture, when the compositor places it.
    void Send() {
        wl_display_flush(display_);
        DropEvents();
    }
    void DropEvents() { wl_display_dispatch_queue_pending(display_, queue_); }

    wl_display* const display_;
    wl_event_queue* const queue_;
    wl_registry* registry_ = nullptr;
    uint32_t shellName_ = 0;
    bool hasXdgDialog_ = false;
    gtk_shell1* shell_ = nullptr;
    QHash<const QObject*, gtk_surface1*> marks_;
};

// The main window's binding, made at the first dialog shown over it.
TGtkShell* ShellFor(QWidget& mainWindow) {
    if (auto* shell = mainWindow.findChild<QObject*>(QLatin1String(kShellName), Qt::FindDirectChildrenOnly))
        return static_cast<TGtkShell*>(shell);
    wl_display* display = Display();
    return display ? new TGtkShell(display, &mainWindow) : nullptr;
}

// Marked at the first paint of each showing: the toplevel is new then and
// Qt has not committed its first picture. Qt 6.4 makes a new surface at
// each showing, later versions keep it; no surface is asked for twice,
// which the compositor would take as a fault of the client and end it.
class TModalMark : public QObject {
public:
    explicit TModalMark(QDialog& dialog) : QObject(&dialog), dialog_(dialog) { dialog.installEventFilter(this); }

    ~TModalMark() override {
        if (shell_) shell_->Forget(dialog_);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show: showing_ = true; break;
        case QEvent::Paint:
            // A paint off the screen, as a grab is, has no surface yet.
            if (showing_ && SurfaceOf(dialog_.windowHandle())) {
                showing_ = false;
                Mark();
            }
            break;
        case QEvent::Hide:
            // Qt 6.4 has destroyed the surface, and the next one is new even
            // where it gets the same address.
            if (shell_ && SurfaceOf(dialog_.windowHandle()) != marked_) {
                shell_->Forget(dialog_);
                marked_ = nullptr;
            }
            break;
        default: break;
        }
        return false;
    }

private:
    void Mark() {
        QWidget* parent = dialog_.parentWidget();
        wl_surface* surface = SurfaceOf(dialog_.windowHandle());
        if (dialog_.windowModality() == Qt::NonModal || !parent || !surface) return;
        if (!shell_) shell_ = ShellFor(*parent->window());
        if (!shell_ || !shell_->Offered()) return;
        if (surface == marked_) {
            shell_->MarkAgain(dialog_);
        } else {
            shell_->MarkModal(dialog_, surface);
            marked_ = surface;
        }
    }

    QDialog& dialog_;
    QPointer<TGtkShell> shell_;
    const wl_surface* marked_ = nullptr;
    bool showing_ = false;
};
}  // namespace

void TellCompositorWhenModal(QDialog& dialog) {
    if (OnWayland()) new TModalMark(dialog);
}
