#pragma once
// Stands in for the sales-parameters form until that form exists: an empty
// window with the form's name and caption.
#include <QDialog>

namespace sales {

class ParametrosVendaProvisorio : public QDialog
{
    Q_OBJECT
public:
    explicit ParametrosVendaProvisorio(QWidget *parent = nullptr);
};

} // namespace sales
