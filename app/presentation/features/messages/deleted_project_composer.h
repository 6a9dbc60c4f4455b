#pragma once

#include <QWidget>

namespace hm {

// In place of the composer once a job is deleted: its chats stay readable but take no new messages.
class DeletedProjectComposer : public QWidget {
public:
    explicit DeletedProjectComposer(QWidget* parent = nullptr);
};

}  // namespace hm
