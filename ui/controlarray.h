#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>

// A control array: controls of one kind that share a name, told apart by their Index. Indexes need
// not be contiguous (picShape has gaps).
namespace ui
{

template <typename T> class ControlArray
{
public:
    void add(int index, T *control) { m_controls.insert(index, control); }

    T *operator()(int index) const { return m_controls.value(index); }
    bool contains(int index) const { return m_controls.contains(index); }
    qsizetype size() const { return m_controls.size(); }

private:
    QMap<int, QPointer<T>> m_controls;
};

} // namespace ui
