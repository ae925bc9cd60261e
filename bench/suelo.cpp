// The floor that the program's start-up is measured against: a bare Qt
// window of the main window's size (446 x 276 pixels), borderless, with 40
// labels, an editable combo box holding 113 items and three option buttons,
// and nothing else. Built with the benchmarks; bench/suelo.sh starts it in
// turn with the program.

#include "shell/MedidaArranque.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EmpezarMedidaArranque();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QWidget ventana(nullptr, Qt::Window | Qt::FramelessWindowHint);
    ventana.setWindowTitle(QStringLiteral("Suelo"));
    ventana.setFixedSize(446, 276);
    for (int i = 0; i < 40; ++i) {
        auto *etiqueta = new QLabel(QStringLiteral("Etiqueta %1").arg(i + 1), &ventana);
        etiqueta->setGeometry(8 + (i % 4) * 108, 8 + (i / 4) * 16, 104, 15);
    }
    auto *lista = new QComboBox(&ventana);
    lista->setEditable(true);
    lista->setGeometry(92, 176, 113, 21);
    for (int n = 1; n <= 113; ++n)
        lista->addItem(QStringLiteral("Elemento %1").arg(n), n);
    for (int i = 0; i < 3; ++i) {
        auto *opcion = new QRadioButton(QStringLiteral("Opción %1").arg(i + 1), &ventana);
        opcion->setGeometry(256, 176 + i * 17, 177, 17);
        opcion->setChecked(i == 0);
    }
    ventana.show();
    TerminarMedidaArranque(ventana.windowHandle());
    return QApplication::exec();
}
