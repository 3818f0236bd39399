#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <functional>

// A control array: controls of one kind that share a name and one event handler, told
// apart by their Index. Indexes need not be contiguous (picShape has gaps).
namespace ui
{

template <typename T> class ControlArray
{
public:
    void add(int index, T *control) { m_controls.insert(index, control); }

    T *operator()(int index) const { return m_controls.value(index); }
    bool contains(int index) const { return m_controls.contains(index); }
    qsizetype size() const { return m_controls.size(); }
    QList<int> indexes() const { return m_controls.keys(); }

    // Connects the same signal of every element to one handler that receives the Index.
    template <typename Signal>
    void connectAll(Signal signal, QObject *context, std::function<void(int)> handler) const
    {
        for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) {
            const int index = it.key();
            QObject::connect(it.value().data(), signal, context,
                             [handler, index] { handler(index); });
        }
    }

private:
    QMap<int, QPointer<T>> m_controls;
};

} // namespace ui
