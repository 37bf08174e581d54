#pragma once

#include <QFileDialog>

// The toolkit's own file dialog whose date column reads in the program's
// dates: the toolkit writes it in the machine's language, which may not be
// the program's Spanish. It opens wide enough to read every column.
class DialogoArchivos : public QFileDialog {
    Q_OBJECT
public:
    explicit DialogoArchivos(QWidget* parent = nullptr);
};
