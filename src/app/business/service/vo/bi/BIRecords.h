/*
 * Carries cube queries to the service and their rows back. A request names a cube and passes its
 * arguments as a free JSON object; the answer's Items become BIResultItem rows, each of which can
 * hold further rows of the same type. Each setter stores the received list and derives a
 * collection from it, and readers go through the getters.
 */
#pragma once
// Records of the analytics cubes of the "Intelligence" service. Rows nest through GroupBy; both
// write-only setters give an empty collection for null and none while never called.

#include <nlohmann/json.hpp>

#include "app/business/service/vo/AbstractVO.h"

namespace vindel::business::service::vo::bi {

struct BICustomCubeRequestVO : AbstractVO {
    Text cube;                                                // name of the cube
    // Starts as an empty object because a default nlohmann::json is null; with no arguments the
    // request thus carries {} and not null.
    nlohmann::json parameters = nlohmann::json::object();     // named arguments
    Text groupby;                                             // never set: sent as null

    VINDEL_RECORD(BICustomCubeRequestVO, AbstractVO,
        field("cube", &BICustomCubeRequestVO::cube),
        field("parameters", &BICustomCubeRequestVO::parameters),
        field("groupby", &BICustomCubeRequestVO::groupby))
};

struct BICubeRequestVO : AbstractVO {
    Text cube;
    nlohmann::json filter = nlohmann::json::object();
    Text select;

    VINDEL_RECORD(BICubeRequestVO, AbstractVO,
        field("cube", &BICubeRequestVO::cube),
        field("filter", &BICubeRequestVO::filter),
        field("select", &BICubeRequestVO::select))
};

// One row of a cube.
class BIResultItem : public AbstractVO {
public:
    using Rows = std::optional<std::vector<Ptr<BIResultItem>>>;

    // Day and month fields start at 0, which is no calendar day or month, so 0 means the row has
    // no such value on that axis.
    Text XAxisName;
    int XAxisDay = 0;
    int XAxisMonth = 0;
    Text YAxisStringKey;
    Text YAxisName;
    int YAxisDay = 0;
    int YAxisMonth = 0;
    Text ZAxisName;
    // Null until mapped. Check is_object() and look a measure up with find or contains: value()
    // throws on a null, and the non-const operator[] would insert the missing name.
    nlohmann::json Values;  // the measures, by name

    // Rows may nest to any depth, each level passing through this setter. A row with two sub-rows
    // yields a collection of two, and each of those may have its own.
    void setGroupBy(Rows value) {
        _GroupBy = std::move(value);
        _GroupByArray = collectionOf(_GroupBy);
    }
    // A row sent without GroupBy gives an unset collection, so a recursive reader must test it
    // before descending.
    const Collection<Ptr<BIResultItem>>& GroupByGetter() const { return _GroupByArray; }

    VINDEL_RECORD(BIResultItem, AbstractVO,
        field("XAxisName", &BIResultItem::XAxisName),
        field("XAxisDay", &BIResultItem::XAxisDay),
        field("XAxisMonth", &BIResultItem::XAxisMonth),
        field("YAxisStringKey", &BIResultItem::YAxisStringKey),
        field("YAxisName", &BIResultItem::YAxisName),
        field("YAxisDay", &BIResultItem::YAxisDay),
        field("YAxisMonth", &BIResultItem::YAxisMonth),
        field("ZAxisName", &BIResultItem::ZAxisName),
        field("Values", &BIResultItem::Values),
        setter("GroupBy", &BIResultItem::setGroupBy),
        getter("GroupByGetter", &BIResultItem::GroupByGetter))

protected:
    Rows _GroupBy;
    Collection<Ptr<BIResultItem>> _GroupByArray;
};

// Items is Required, so a mapped answer has had its setter run; only a record built by hand can
// still return an unset collection.
class BICustomCubeResponseVO : public AbstractVO {
public:
    void setItems(BIResultItem::Rows value) {
        _Items = std::move(value);
        _ItemsArray = collectionOf(_Items);
    }
    const Collection<Ptr<BIResultItem>>& ItemsGetter() const { return _ItemsArray; }

    VINDEL_RECORD(BICustomCubeResponseVO, AbstractVO,
        setter("Items", &BICustomCubeResponseVO::setItems, Required),
        getter("ItemsGetter", &BICustomCubeResponseVO::ItemsGetter))

protected:
    BIResultItem::Rows _Items;
    Collection<Ptr<BIResultItem>> _ItemsArray;
};

// Same members as BICustomCubeResponseVO, yet the two share no base beyond AbstractVO, so a change
// to how Items is handled has to be made in both.
class BICubeResponseVO : public AbstractVO {
public:
    void setItems(BIResultItem::Rows value) {
        _Items = std::move(value);
        _ItemsArray = collectionOf(_Items);
    }
    const Collection<Ptr<BIResultItem>>& ItemsGetter() const { return _ItemsArray; }

    VINDEL_RECORD(BICubeResponseVO, AbstractVO,
        setter("Items", &BICubeResponseVO::setItems, Required),
        getter("ItemsGetter", &BICubeResponseVO::ItemsGetter))

protected:
    BIResultItem::Rows _Items;
    Collection<Ptr<BIResultItem>> _ItemsArray;
};

}  // namespace vindel::business::service::vo::bi
