#include "presentation/common/layout/glass_master_detail.h"

#include <QHBoxLayout>

#include "presentation/common/layout/glass_panel.h"

namespace hm {

GlassMasterDetail::GlassMasterDetail(QWidget* master, QWidget* detail, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GlassMasterDetail"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 16);
    row->setSpacing(16);
    auto* masterPane = new GlassPanel(master, {}, {}, 16, this);
    masterPane->setObjectName(QStringLiteral("GlassMasterPane"));
    masterPane->setFixedWidth(380);
    row->addWidget(masterPane);
    auto* detailPane = new GlassPanel(detail, {}, {}, 16, this);
    detailPane->setObjectName(QStringLiteral("GlassDetailPane"));
    row->addWidget(detailPane, 1);
}

}  // namespace hm
