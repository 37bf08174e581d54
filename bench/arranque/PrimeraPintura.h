#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

// Tells the measuring program the moment the window named nombre has been
// painted for the first time, and ends the process there: what comes after
// the first paint is not part of the start.
class PrimeraPintura : public QObject {
public:
    explicit PrimeraPintura(const char* nombre)
        : nombre_(nombre)
    {
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && objeto->objectName() == QLatin1String(nombre_)) {
            objeto->removeEventFilter(this);
            QCoreApplication::instance()->removeEventFilter(this);
            // Once this paint and its flush are done.
            QTimer::singleShot(0, [] {
                std::printf("pintado\n");
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    const char* nombre_;
};
