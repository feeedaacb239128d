/*
 * Turns a sort key or a filter into its label through one text key per case, with a default in
 * both switches so that a value without a case still gets a label.
 */
#include "services/util/sort_choices.h"

#include "server/context/locale/text.h"

namespace velmora {

std::string OrderByTypeExtends::Name(OrderByType order) {
  switch (order) {
    case OrderByType::getTime: return Text("[SORT_BY_GET_TIME]");
    case OrderByType::count: return Text("[SORT_BY_COUNT]");
    case OrderByType::rarely: return Text("[SORT_BY_RARELY]");
    case OrderByType::sellprice: return Text("[SORT_BY_SELL_PRICE]");
    case OrderByType::quality: return Text("[SORT_BY_QUALITY]");
    case OrderByType::category: return Text("[SORT_BY_CATEGORY]");
    case OrderByType::objePower: return Text("[SORT_BY_OBJE_POWER]");
    case OrderByType::grade: return Text("[SORT_BY_GRADE]");
    case OrderByType::rank: return Text("[SORT_BY_RANK]");
    case OrderByType::level: return Text("[SORT_BY_LEVEL]");
    case OrderByType::durationTime: return Text("[SORT_BY_DURATION_TIME]");
    case OrderByType::price: return Text("[SORT_BY_PRICE]");
    case OrderByType::brand: return Text("[SORT_BY_BRAND]");
    case OrderByType::initialGrade: return Text("[SORT_BY_INITIAL_GRADE]");
    case OrderByType::build: return Text("[SORT_BY_BUILD]");
    case OrderByType::objeCategory: return Text("[SORT_BY_OBJE_CATEGORY]");
    // Serves `id`, which has no case of its own, as well as a key that is added to the enum but
    // not here.
    default: return Text("[SORT_BY_ID]");
  }
}

std::string FilterByTypeExtends::Name(FilterByType filter) {
  switch (filter) {
    case FilterByType::NotPossess: return Text("[FILTER_NOT_POSSESS]");
    case FilterByType::Possess: return Text("[FILTER_POSSESS]");
    case FilterByType::ManyPossess: return Text("[FILTER_MANY_POSSESS]");
    case FilterByType::Obje: return Text("[OBJE]");
    case FilterByType::AvatarEquipment: return Text("[AVATAR]");
    // Serves both `None` and `All`: the two coax lists offer the first, the present history offers
    // the second, and both read the same here.
    default: return Text("[FILTER_NONE]");
  }
}

}  // namespace velmora
