#pragma once

#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class MenuPrinc;

// The frame window: maximised, it holds the main menu and runs start-up.
class Kolmo : public QMainWindow {
    Q_OBJECT
public:
    explicit Kolmo(QWidget* parent = nullptr);

    // Start-up; false when the program must end.
    bool cargar();
    MenuPrinc* menu() const { return menu_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QMdiArea* area_ = nullptr;
    MenuPrinc* menu_ = nullptr;
    QPointer<QMdiSubWindow> ventanaMenu_;
};
