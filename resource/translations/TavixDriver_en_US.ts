<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MainView</name>
    <message>
        <location filename="../../UI/Qml/MainView.qml" line="525"/>
        <source>Confrim</source>
        <translation>Confirm</translation>
    </message>
</context>
</TS>
