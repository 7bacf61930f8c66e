Address 17 Instruments - measuring value blocks
Group;Field 1;Field 2;Field 3;Field 4
001;Speed 0 km/h;Engine Speed 840 /min;Oil Pressure OK;Time 14:02
002;Odometer 148210 km;Fuel Level 38 l;Fuel Sender 112 Ohm;Outside Temp. 7.5 C
