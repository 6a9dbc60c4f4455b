#pragma once

#include <QCoro/QCoroTask>
#include <memory>
#include <vector>

#include "core/state/provider.h"
#include "data/datasources/base_datasource.h"
#include "data/models/quotes/quote_template.h"

namespace hm {

// The company's saved quote templates. A save under a name the company already uses updates that
// template on the backend; the request is the same either way.
class QuoteTemplatesDataSource : public BaseDataSource {
public:
    explicit QuoteTemplatesDataSource(std::shared_ptr<ApiClient> client);

    // In the backend's order; elements of "data" that are not maps are skipped, a missing "data" is none.
    QCoro::Task<std::vector<QuoteTemplate>> list() const;
    QCoro::Task<void> save(QString name, std::vector<QuoteTemplateItem> items) const;
    QCoro::Task<void> remove(QString savedId) const;
};

const state::Provider<std::shared_ptr<QuoteTemplatesDataSource>>& quoteTemplatesDataSourceProvider();

}  // namespace hm
