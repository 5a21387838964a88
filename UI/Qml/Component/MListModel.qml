import QtQuick 2.15

// A list that C++ fills through MQmlListModel: each function forwards to the
// list's own operation, so the adapter can reach it by name.
ListModel {
    function appendItem(data) {
        append(data)
    }

    function insertItem(index, data) {
        insert(index, data)
    }

    function setItem(index, data) {
        set(index, data)
    }

    function removeItem(index) {
        remove(index)
    }

    function getItem(index) {
        return get(index)
    }
}
